/*
 * Keeps the player's progress through a token run on the user record and works out from it what
 * can be earned, claimed or shown. RefreshDataLiveOpsCollectToken resets the record for a run, the
 * play listeners then add tokens to it, and ClaimTokenMilestones moves the claimed index forward.
 * That index counts from zero with -1 for nothing claimed, so index + 1 is both the number of
 * claimed milestones and the next one to claim. inCollectTokenEventTime guards the finish report:
 * sending it goes with clearing the flag, so one run is not reported twice.
 */
#include "collection/collect_token/collect_token_rules.h"

#include "config/const.h"
#include "core/play_facts.h"
#include "core/user.h"
#include "engine/host/clock.h"
#include "schedule/claim.h"
#include "schedule/event_manager.h"
#include "schedule/event_time.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {

// Its place among those who hear play.
constexpr Hearer kHearer{HearerRank::kProgress + 20, "collect token"};

namespace {

constexpr int kOfferHours = 24;

int SecondsSince(DateTime start) { return (Clock::Now() - start).WholeSeconds(); }

/// Each milestone that a rise from `before` to `after` passes.
void SendMilestones(const UserData& user, int before, int after) {
  // Uses the theme stored at joining, because the schedule may have moved on to another theme
  // while the level was played.
  const LiveOpsTokenEventRewardData& theme = JoinedTokenTheme();
  for (const LiveOpsReward& milestone : theme.liveOpsReward) {
    // The lower bound is open and the upper one closed, so a milestone is reported by the rise
    // that reaches it and not by the next. With milestones at 10 and 25, a rise from 10 to 25
    // reports only the second.
    if (milestone.collectCondition <= before || milestone.collectCondition > after) continue;
    VL_Analytics::LiveOpsMileStone(user.live_ops_token_id, user.last_joined_collect_token_event_name,
                                   user.last_joined_collect_token_event_total_milestones,
                                   user.last_index_collect_live_ops_reward + 1, milestone.name,
                                   user.last_joined_collect_token_event_currency,
                                   SecondsSince(user.live_ops_token_join_time), ActionType::auto_);
  }
}

void SendFinish(const UserData& user, int timeToComplete) {
  VL_Analytics::LiveOpsFinish(
      user.live_ops_token_id, user.last_joined_collect_token_event_name,
      user.last_joined_collect_token_event_total_milestones, user.last_index_collect_live_ops_reward + 1,
      user.last_joined_collect_token_event_currency, timeToComplete, -1, ActionType::auto_, ActionType::auto_);
}

}  // namespace

const LiveOpsTokenEventRewardData* CurrentTokenTheme() {
  const auto event = EventManager::CurrentRun(InGameEventType::CollectXToken);
  return event ? LiveOpsTokenEventData::Get().Find(event->eventName) : nullptr;
}

// A current occurrence without a theme of its own is no news.
bool IsNewTokenRun(const UserData& user) {
  const LiveOpsTokenEventRewardData* theme = CurrentTokenTheme();
  const auto run = theme ? theme->eventData() : std::nullopt;
  // The end time tells runs apart, so the same theme coming back later still counts as new.
  return run && user.last_joined_collect_token_endedtime != run->EndedTime();
}

const LiveOpsTokenEventRewardData* EndedTokenTheme() {
  const auto ended = EventManager::EndedRun(InGameEventType::CollectXToken);
  return ended ? LiveOpsTokenEventData::Get().Find(ended->eventName) : nullptr;
}

const LiveOpsTokenEventRewardData& JoinedTokenTheme() {
  const auto& themes = LiveOpsTokenEventData::Get().eventRewardList;
  const auto theme = ParseEnum<EventName>(User::data->last_joined_collect_token_event_name);
  // Searches the list directly instead of calling Find, so a joined theme without a title picture
  // is found too. The fallback to the first entry needs a list that is not empty.
  const auto found = std::ranges::find(themes, theme, [](const auto& entry) { return entry.eventAsset.eventName; });
  return found == themes.end() ? themes.front() : *found;
}

const LiveOpsTokenEventRewardData* TokenThemeForLevel() {
  const UserData& user = *User::data;
  if (user.level_to_show < LEVEL_UNLOCK_LIVE_OPS_COLLECT_TOKEN_EVENT || !user.inCollectTokenEventTime) {
    return nullptr;
  }
  const LiveOpsTokenEventRewardData* theme = CurrentTokenTheme();
  // A last play time that is not in the past, as after the clock was set back, leaves the level
  // without tokens.
  if (!theme || theme->eventAsset.tokenObject.empty() || user.last_play_time >= Clock::Now()) return nullptr;
  // Tokens stop once the last milestone is claimed: with five milestones, index 3 still gives the
  // theme and index 4 gives null.
  return user.last_index_collect_live_ops_reward < theme->Count() - 1 ? theme : nullptr;
}

void AddEventToken(UserData& user, int amount) {
  if (amount <= 0) return;
  const int before = user.live_ops_token;
  // The sum stops at the limit of the type instead of wrapping to a negative count, which would
  // put every milestone out of reach again.
  user.live_ops_token = SaturatingAdd(user.live_ops_token, amount);
  SendMilestones(user, before, user.live_ops_token);
  VL_Analytics::LiveOpsCurrencyTransaction(user.live_ops_token_id, user.last_joined_collect_token_event_name,
                                           user.last_joined_collect_token_event_currency, amount, "InGame",
                                           user.live_ops_token, ActionType::auto_);
}

void ListenCollectTokenToPlay() {
  PlayFacts::Listen<LevelWon>(kHearer, [](const LevelWon& won) { AddEventToken(*User::data, won.eventTokens); });
  PlayFacts::Listen<EventTokensBanked>(
      kHearer, [](const EventTokensBanked& banked) { AddEventToken(*User::data, banked.amount); });
}

void RefreshDataLiveOpsCollectToken(UserData& user) {
  // Must come before the reset: the finish report reads the old run's id, name, claimed index and
  // times, which the lines below overwrite. It is sent even when there is no new run to join.
  PushCollectTokenFinishedAnalytic(user);
  const LiveOpsTokenEventRewardData* theme = CurrentTokenTheme();
  const auto event = theme ? theme->eventData() : std::nullopt;
  if (!event) return;
  user.live_ops_token = 0;
  user.live_ops_token_last_open_screen = 0;
  user.live_ops_token_last_open_home = 0;
  // -1 makes milestone 0 the next to claim.
  user.last_index_collect_live_ops_reward = -1;
  ++user.live_ops_token_id;
  user.live_ops_collect_token_first_appear = false;
  user.last_joined_collect_token_event_name = EnumName(event->eventName);
  user.last_joined_collect_token_event_total_milestones = theme->Count();
  user.last_joined_collect_token_event_currency = theme->eventAsset.eventItemName;
  user.last_joined_collect_token_startedtime = event->StartedTime();
  user.last_joined_collect_token_endedtime = event->EndedTime();
  user.inCollectTokenEventTime = false;
  user.live_ops_token_buy_pack_offer = false;
  user.live_ops_token_buy_pack_offer_first_appear = false;
  user.live_ops_token_join_time = Clock::Now();
}

void PushCollectTokenFinishedAnalytic(UserData& user) {
  // Reads and clears the flag in one step, so a second call sends nothing.
  if (!std::exchange(user.inCollectTokenEventTime, false)) return;
  // Measured to the run's end and not to now, so a player who returns days later does not lengthen
  // the run.
  SendFinish(user, (user.last_joined_collect_token_endedtime - user.live_ops_token_join_time).WholeSeconds());
}

const LiveOpsReward* NextClaimableToken(const LiveOpsTokenEventRewardData& theme) {
  const int next = User::data->last_index_collect_live_ops_reward + 1;
  if (next < 0 || next >= theme.Count()) return nullptr;
  const LiveOpsReward& milestone = theme.liveOpsReward[next];
  return User::data->live_ops_token >= milestone.collectCondition ? &milestone : nullptr;
}

int LastReachedTokenMilestone(const LiveOpsTokenEventRewardData& theme) {
  const int tokens = User::data->live_ops_token;
  // Counting works as a search because the milestones ascend. With milestones at 10, 25 and 50 and
  // 30 tokens, two are reached and the result is index 1.
  const auto reached = std::ranges::count_if(
      theme.liveOpsReward, [tokens](const LiveOpsReward& milestone) { return tokens >= milestone.collectCondition; });
  return int(reached) - 1;
}

std::optional<LiveOpsReward> ClaimTokenMilestones(const LiveOpsTokenEventRewardData& theme, int index) {
  UserData& user = *User::data;
  const int first = user.last_index_collect_live_ops_reward + 1;
  // An index past the end means all milestones. The token count is not compared here, so the
  // caller must pass an index that the tokens have reached.
  index = std::min(index, theme.Count() - 1);
  if (first < 0 || first > index) return std::nullopt;
  // Starts from the first unclaimed milestone and takes in the items of the later ones. With last
  // claimed index 0 and `index` 2, it is milestone 1 plus the items of milestone 2.
  LiveOpsReward reward = theme.liveOpsReward[first];
  for (int i = first + 1; i <= index; ++i) reward.AddItem(theme.liveOpsReward[i].inGameItemList);
  const bool completes = index == theme.Count() - 1;
  // A run whose end has been reported already is not reported as finished again by its last claim.
  const bool reportsFinish = completes && user.inCollectTokenEventTime;
  // Clears the flag that reportsFinish depends on, which is why that value is worked out
  // beforehand.
  const auto mark = [&user, index, completes] {
    user.last_index_collect_live_ops_reward = index;
    if (!completes) return;
    user.inCollectTokenEventTime = false;
    // Counts a completed run whatever its theme.
    ++user.coffee_smash_won;
  };
  const auto report = [&user, &theme, first, index, reportsFinish] {
    // A completed run is timed up to the claim, unlike one that ran out, which is timed up to its
    // end.
    const int seconds = SecondsSince(user.live_ops_token_join_time);
    for (int i = first; i <= index; ++i) {
      VL_Analytics::LiveOpsMilestoneClaimed(user.live_ops_token_id, user.last_joined_collect_token_event_name,
                                            user.last_joined_collect_token_event_total_milestones, i + 1,
                                            theme.liveOpsReward[i].name, user.last_joined_collect_token_event_currency,
                                            seconds, ActionType::auto_);
    }
    if (reportsFinish) SendFinish(user, seconds);
  };
  ClaimReward(mark, reward, user.last_joined_collect_token_event_name, report);
  return reward;
}

bool IsTokenRunOver() {
  const UserData& user = *User::data;
  // Either sign is enough: the clock has passed the stored end, or the countdown has run down to
  // zero.
  return Clock::Now() > user.last_joined_collect_token_endedtime || user.live_ops_token_time_remain <= 0;
}

bool IsTokenOfferDue(const LiveOpsTokenEventRewardData& theme) {
  const UserData& user = *User::data;
  const int remain = user.live_ops_token_time_remain;
  // The window is 1 to 86400 seconds before the end. A player whose tokens already reach the last
  // milestone has nothing left to buy them for.
  return theme.tokenOfferButton && remain > 0 && remain <= kOfferHours * 3600 && !user.live_ops_token_buy_pack_offer &&
         user.live_ops_token < theme.MaxCondition();
}

void MarkTokensShown() {
  User::data->live_ops_token_last_open_home = User::data->live_ops_token;
  User::Save();
}

void ReportTokenRunFinish() {
  UserData& user = *User::data;
  // The name and the join time are filled in before the report below, which reads both. A missing
  // join time becomes the run's start, so the reported time is then the whole length of the run.
  if (user.last_joined_collect_token_event_name == EnumName(EventName::None)) {
    user.last_joined_collect_token_event_name = EnumName(EventName::CoffeeSmash);
  }
  if (!IsDateSet(user.live_ops_token_join_time))
    user.live_ops_token_join_time = user.last_joined_collect_token_startedtime;
  if (user.live_ops_token_time_remain <= 0) PushCollectTokenFinishedAnalytic(user);
}

void FollowTokenCountdown(int secondsLeft) { User::data->live_ops_token_time_remain = secondsLeft; }

void MarkTokenScreenShown(int tokens) {
  // Saves only when the value differs, so opening the screen again without new tokens writes
  // nothing.
  if (std::exchange(User::data->live_ops_token_last_open_screen, tokens) != tokens) User::Save();
}

void MarkTokenOfferSeen() {
  if (!std::exchange(User::data->live_ops_token_buy_pack_offer_first_appear, true)) User::Save();
}

void CreditTokenPack(int tokens) {
  UserData& user = *User::data;
  // Adds to the count directly, without the milestone and currency reports of AddEventToken. The
  // flag below then ends IsTokenOfferDue for the rest of the run, until the next reset.
  user.live_ops_token = SaturatingAdd(user.live_ops_token, tokens);
  user.live_ops_token_buy_pack_offer = true;
}

}  // namespace velmora
