/*
 * Keeps the player's collection run on the user record: joining an occurrence resets the counters,
 * trays that leave the board raise the count, and a claim merges reached milestones into one
 * reward. Claims go by the index of the last claimed milestone, -1 before the first, and start at
 * the one after it. The theme and its occurrence are looked up on each call, while the joined
 * run's name, currency, start and end are copied onto the record, so its reports work after the
 * occurrence has gone. inCollectionEventTime tells that a finish report is still owed; whatever
 * settles the finish clears it.
 */
#include "collection/collection_event/collection_event_rules.h"

#include "core/play_facts.h"
#include "core/user.h"
#include "engine/host/clock.h"
#include "schedule/claim.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {

// Its place among those who hear play.
constexpr Hearer kHearer{HearerRank::kTrays + 20, "collection event"};

// The pointer leads into the shared theme table, so whoever keeps a theme beyond the call takes a
// copy.
const LiveOpsCollectionEventRewardData* CurrentCollectionTheme() {
  const auto event = EventManager::CurrentRun(InGameEventType::CollectionEvent);
  return event ? LiveOpsCollectionEventData::Get().Find(event->eventName) : nullptr;
}

// A current occurrence without a theme of its own is no news.
bool IsNewCollectionRun(const UserData& user) {
  // An occurrence is recognised by its end time. If the joined run ends on day 10, an occurrence
  // ending on day 10 is the same run and gives false, while one ending on day 17 is new.
  const LiveOpsCollectionEventRewardData* theme = CurrentCollectionTheme();
  const auto run = theme ? theme->eventData() : std::nullopt;
  return run && user.last_joined_collection_event_endedtime < run->EndedTime() && user.last_play_time < Clock::Now();
}

const LiveOpsCollectionEventRewardData* EndedCollectionTheme() {
  const auto ended = EventManager::EndedRun(InGameEventType::CollectionEvent);
  return ended ? LiveOpsCollectionEventData::Get().Find(ended->eventName) : nullptr;
}

// For a green cup theme, a tray with two green cups and a red one adds 2, whatever the tray's own
// colour. For a green tray theme, a plain green tray adds 1 and a multicoloured one nothing. Only
// the record in memory changes; nothing is saved here.
void AddCollectionEventProgress(const std::vector<ElementColor>& cups, ElementColor trayColor, bool isMultiColor) {
  const LiveOpsCollectionEventRewardData* theme = CurrentCollectionTheme();
  UserData& user = *User::data;
  // This tests the end of the joined run, not that of the current occurrence. Once an earlier
  // run's end has passed, trays count for nothing until the new occurrence has been joined.
  if (!theme || Clock::Now() >= user.last_joined_collection_event_endedtime) return;
  if (theme->itemCodition == ItemCollectCondition::Cup) {
    user.live_ops_collection_event_progress =
        SaturatingAdd(user.live_ops_collection_event_progress, int(std::ranges::count(cups, theme->color)));
  } else if (trayColor == theme->color && !isMultiColor) {
    ++user.live_ops_collection_event_progress;
  }
}

void ListenCollectionEventToPlay() {
  PlayFacts::Listen<TrayLeft>(
      kHearer, [](const TrayLeft& tray) { AddCollectionEventProgress(tray.cups, tray.color, tray.isMultiColor); });
}

void RefreshDataLiveOpsCollectionEvent(UserData& user) {
  const LiveOpsCollectionEventRewardData* theme = CurrentCollectionTheme();
  const auto event = theme ? theme->eventData() : std::nullopt;
  if (!event) return;
  ++user.live_ops_collection_event_id;
  user.last_joined_collection_event_endedtime = event->EndedTime();
  // The count and both shown marks must fall together. A screen mark of 40 left over from the last
  // run would keep the new bar from moving, and from claiming, until the count passed 40.
  user.live_ops_collection_event_progress = 0;
  user.live_ops_collection_last_open_screen = 0;
  user.live_ops_collection_last_open_home = 0;
  // With -1 the next milestone to claim, the index plus one, is the first.
  user.last_index_collect_live_ops_collection_reward = -1;
  user.live_ops_collection_event_first_appear = false;
  user.last_joined_collection_event_name = EnumName(event->eventName);
  user.last_joined_collection_event_total_milestones = theme->Count();
  user.last_joined_collection_event_startedtime = event->StartedTime();
  user.last_joined_collection_event_currency = EnumName(theme->itemCodition);
  user.inCollectionEventTime = true;
}

void PushCollectionEventFinishedAnalytic(UserData& user) {
  user.inCollectionEventTime = false;
  // The claimed index plus one is the number of milestones claimed: index 2 reports 3. The
  // duration is the run's whole window, from its recorded start to its recorded end.
  VL_Analytics::LiveOpsFinish(
      user.live_ops_collection_event_id, user.last_joined_collection_event_name,
      user.last_joined_collection_event_total_milestones, user.last_index_collect_live_ops_collection_reward + 1,
      user.last_joined_collection_event_currency,
      (user.last_joined_collection_event_endedtime - user.last_joined_collection_event_startedtime).WholeSeconds(), -1,
      ActionType::auto_, ActionType::auto_);
}

// Counting stands in for a search because the milestones ascend. With conditions 10, 30 and 60, a
// count of 45 reaches two, which gives index 1; a count of 5 gives -1.
int LastReachedCollectionMilestone(const LiveOpsCollectionEventRewardData& theme) {
  const int progress = User::data->live_ops_collection_event_progress;
  const auto reached = std::ranges::count_if(theme.liveOpsReward, [progress](const LiveOpsReward& milestone) {
    return progress >= milestone.collectCondition;
  });
  return int(reached) - 1;
}

// The count is not compared here, so callers must pass an index that the player has reached. With
// milestone 0 claimed and index 2, milestones 1 and 2 are paid together.
std::optional<LiveOpsReward> ClaimCollectionMilestones(const LiveOpsCollectionEventRewardData& theme, int index) {
  UserData& user = *User::data;
  const int first = user.last_index_collect_live_ops_collection_reward + 1;
  index = std::min(index, theme.Count() - 1);
  // An empty theme ends here too, since the index is then cut to -1.
  if (first < 0 || first > index) return std::nullopt;
  LiveOpsReward reward = theme.liveOpsReward[first];
  for (int i = first + 1; i <= index; ++i) reward.AddItem(theme.liveOpsReward[i].inGameItemList);
  const bool completes = index == theme.Count() - 1;
  // A run whose end has been reported already is not reported as finished again by its last claim.
  const bool reportsFinish = completes && user.inCollectionEventTime;
  // Clears the flag that reportsFinish depends on, which is why that was worked out beforehand.
  const auto mark = [&user, index, completes] {
    user.last_index_collect_live_ops_collection_reward = index;
    if (completes) user.inCollectionEventTime = false;
  };
  // The run's own name and start, which stay when its window has closed.
  const auto report = [&user, &theme, first, index, reportsFinish] {
    const int seconds = (Clock::Now() - user.last_joined_collection_event_startedtime).WholeSeconds();
    for (int i = first; i <= index; ++i) {
      VL_Analytics::LiveOpsMileStone(user.live_ops_collection_event_id, user.last_joined_collection_event_name,
                                     theme.Count(), i + 1, theme.liveOpsReward[i].name,
                                     user.last_joined_collection_event_currency, seconds, ActionType::auto_);
    }
    if (!reportsFinish) return;
    VL_Analytics::LiveOpsFinish(user.live_ops_collection_event_id, user.last_joined_collection_event_name,
                                theme.Count(), index + 1, user.last_joined_collection_event_currency, seconds, -1,
                                ActionType::auto_, ActionType::auto_);
  };
  ClaimReward(mark, reward, user.last_joined_collection_event_name, report);
  return reward;
}

void MarkCollectionProgressShown() {
  User::data->live_ops_collection_last_open_home = User::data->live_ops_collection_event_progress;
  User::Save();
}

void MarkCollectionScreenShown(int count) {
  // The exchange stores the new count and yields the old one, so an unchanged count costs no save.
  if (std::exchange(User::data->live_ops_collection_last_open_screen, count) != count) User::Save();
}

void ReportCollectionRunFinish() {
  UserData& user = *User::data;
  if (!user.inCollectionEventTime) return;
  const auto event = EventManager::instance->GetCurrentEvent(InGameEventType::CollectionEvent);
  // An equal end time means that the joined run is still the current one. Reporting clears the
  // flag, so later calls stop at the check above.
  if (!event || event->EndedTime() != user.last_joined_collection_event_endedtime) {
    PushCollectionEventFinishedAnalytic(user);
  }
}

}  // namespace velmora
