/*
 * Moves juice from play into the player record and from there into paid milestones. Trays that
 * leave the board add to the level's collection, and a win adds that to the record's collected
 * count. The home screen's shown count stays behind until a gain is claimed, and the difference
 * between the two is what StrawberryJuiceGainToShow turns into milestones and rewards. Joining a
 * window resets these counts, and the flag for being in the window both gates collecting and lets
 * its finish be reported once.
 */
#include "liveops/strawberry_juice/strawberry_juice_rules.h"

#include "boosters/hud/floating_effect.h"
#include "config/const.h"
#include "core/play_facts.h"
#include "core/user.h"
#include "engine/base/enum_names.h"
#include "liveops/strawberry_juice/strawberry_juice_data.h"
#include "puzzle/controller/game_controller.h"
#include "schedule/claim.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {

// Its place among those who hear play.
constexpr Hearer kHearer{HearerRank::kTrays + 30, "strawberry juice"};

namespace {

constexpr auto kJuice = InGameEventType::StrawberryJuice;

const StrawberryJuiceData& Juice() { return StrawberryJuiceEventData::Get().sbjData; }
std::string Currency() { return EnumName(Juice().itemCollect); }

// Time since the player entered the joined window, so the entered time must be set, and clamped
// where needed, before a report uses it.
int SecondsSinceEntered(DateTime until) {
  return (until - User::data->last_joined_strawberry_juice_event_enteredtime).WholeSeconds();
}

// An index outside the chain gives an empty name instead of reading past the list.
std::string MilestoneName(int index) {
  const auto& milestones = Juice().sbjItemList;
  return index >= 0 && index < int(milestones.size()) ? milestones[index].name : "";
}

}  // namespace

// Works out the gain without touching the record, so it can be asked for repeatedly;
// ClaimStrawberryJuiceGain is what applies it.
StrawberryJuiceGain StrawberryJuiceGainToShow() {
  const StrawberryJuiceData& juice = Juice();
  const UserData& user = *User::data;
  StrawberryJuiceGain gain;
  gain.fromMilestone = gain.toMilestone = user.current_strawberry_juice_milestone;
  gain.fromCount = user.precollect_strawberry_juice_collected_item;
  gain.toCount = user.current_strawberry_juice_collected_item;
  // Once the window is over, home only tells of its end: what it never showed is not paid.
  const bool isOver = Clock::Now() > user.last_joined_strawberry_juice_event_endedtime;
  if (gain.fromCount >= gain.toCount || gain.fromMilestone + 1 >= juice.MilestoneCount() || isOver) {
    // Makes the gain empty: both counts agree, both milestones are the same and collected stays 0.
    gain.toCount = gain.fromCount;
    return gain;
  }
  gain.collected = gain.toCount - gain.fromCount;
  const kit::MilestoneTrack track = juice.Track();
  const int reached = track.At(juice.OnTrack(gain.fromMilestone, gain.toCount)).index;
  // Each milestone before the reached one is paid and its amount taken off the count. With amounts
  // 10, 20 and 30, none paid and a count of 35, a reached index of 2 pays milestones 0 and 1,
  // leaves 35 - 10 - 20 = 5 and makes 1 the last paid.
  for (int i = gain.fromMilestone + 1; i < reached; ++i) {
    gain.paid.AddItem(juice.sbjItemList[i].InGameItemListFillterPackCard());
    gain.toCount -= juice.Condition(i);
  }
  gain.toMilestone = std::max(gain.fromMilestone, reached - 1);
  return gain;
}

// Expects a gain worked out from the record as it stands, because the counts are overwritten with
// the gain's values, not added to. The callbacks capture plain copies, so they do not depend on
// the gain object.
void ClaimStrawberryJuiceGain(const StrawberryJuiceGain& gain) {
  ClaimReward(
      [left = gain.toCount, milestone = gain.toMilestone] {
        UserData& record = *User::data;
        // Both counts take the same value, so the next call to StrawberryJuiceGainToShow finds
        // nothing new and cannot pay these milestones twice.
        record.current_strawberry_juice_collected_item = record.precollect_strawberry_juice_collected_item = left;
        record.current_strawberry_juice_milestone = milestone;
      },
      gain.paid, STRAWBERRY_JUICE_NAME,
      [from = gain.fromMilestone, to = gain.toMilestone, count = Juice().MilestoneCount()] {
        for (int i = from + 1; i <= to; ++i) {
          PushStrawberryJuiceMilestoneAnalytic(i);
          PushStrawberryJuiceMilestoneClaimedAnalytic(i);
        }
        // Comes after the milestone reports, so that the finish closes the window's series. It
        // also takes the player out of the window, which stops further collecting.
        if (to + 1 >= count) PushStrawberryJuiceAnalyticFinished(true);
      });
}

bool IsCollectingStrawberryJuice() {
  const UserData& user = *User::data;
  return EventManager::instance && EventManager::instance->CheckActiveEvent(kJuice) && user.in_strawberry_juice_time &&
         Clock::Now() < user.last_joined_strawberry_juice_event_endedtime;
}

void CollectStrawberryJuice(const TrayLeft& tray) {
  if (!IsCollectingStrawberryJuice() || !GameController::instance) return;
  const StrawberryJuiceData& juice = Juice();
  int count = 0;
  // Cups are counted one by one, so a tray with two red cups and a blue one gives 2 when red is
  // wanted. When trays are wanted, a tray counts once, and one of several colours does not count
  // at all.
  if (juice.itemCollect == ItemCollectCondition::Cup) {
    count = int(std::ranges::count(tray.colors, juice.color));
  } else if (!tray.isMultiColor && tray.color == juice.color) {
    count = 1;
  }
  if (count <= 0) return;
  // Only the level's own tally is told here. The record changes when a win is heard, so juice from
  // a lost level is not added by this path.
  GameController::instance->OnCollectStrawberryJuiceEvent(count);
  if (const auto texts = FloatingEffectController::instance) {
    texts->ShowFloatingEffect(tray.tray, fmt::format("+{}", count), juice.itemConditionSprite, false);
  }
}

void ListenStrawberryJuiceToPlay() {
  PlayFacts::Listen<TrayLeft>(kHearer, CollectStrawberryJuice);
  // Both events add what they carry, one on top of the other, so an amount must be reported by
  // only one of them.
  PlayFacts::Listen<LevelWon>(kHearer, [](const LevelWon& won) { AddStrawberryJuiceCollectedItem(won.juice); });
  PlayFacts::Listen<WinSettled>(kHearer,
                                [](const WinSettled& settled) { AddStrawberryJuiceCollectedItem(settled.juice); });
}

void AddStrawberryJuiceCollectedItem(int itemCount) {
  UserData& user = *User::data;
  if (!user.in_strawberry_juice_time || itemCount <= 0) return;
  // Counted in whole seconds, so a window with less than one second left is already closed to new
  // juice.
  if ((user.last_joined_strawberry_juice_event_endedtime - Clock::Now()).WholeSeconds() <= 0) return;
  // The shown count is left alone on purpose of the gain: its distance from this one is what home
  // still has to show. The total is never reduced by milestones, and it must be raised before the
  // report below, which reads it.
  user.current_strawberry_juice_collected_item = SaturatingAdd(user.current_strawberry_juice_collected_item, itemCount);
  user.total_strawberry_juice_collected_item = SaturatingAdd(user.total_strawberry_juice_collected_item, itemCount);
  PushStrawberryJuiceCurrencyTransactionAnalytic(itemCount);
}

// Skips the checks on the window and on the amount that a won level's juice has to pass.
void AddStrawberryJuiceDebugPoints(int itemCount) {
  UserData& user = *User::data;
  user.current_strawberry_juice_collected_item = SaturatingAdd(user.current_strawberry_juice_collected_item, itemCount);
  user.total_strawberry_juice_collected_item = SaturatingAdd(user.total_strawberry_juice_collected_item, itemCount);
  PushStrawberryJuiceCurrencyTransactionAnalytic(itemCount, "Debug Controller");
}

void PushStrawberryJuiceCurrencyTransactionAnalytic(int amount, const std::string& source) {
  const UserData& user = *User::data;
  VL_Analytics::LiveOpsCurrencyTransaction(user.strawberry_juice_id, STRAWBERRY_JUICE_NAME, Currency(), amount, source,
                                           user.total_strawberry_juice_collected_item, ActionType::auto_);
}

void RefreshDataStrawberryJuice() {
  // Must come first: the report reads the old window's id, milestone and end time, all of which
  // are replaced below. It is sent even when no new window is running.
  PushStrawberryJuiceAnalyticFinished(false);
  const auto run = EventManager::instance->GetCurrentEvent(kJuice);
  if (!run) return;
  UserData& user = *User::data;
  user.strawberry_juice_first_appear = false;
  user.in_strawberry_juice_time = false;
  user.total_strawberry_juice_collected_item = 0;
  user.current_strawberry_juice_collected_item = 0;
  user.precollect_strawberry_juice_collected_item = 0;
  // One before the first index, so that milestone 0 is the next to pay.
  user.current_strawberry_juice_milestone = -1;
  user.strawberry_juice_id += 1;
  user.last_joined_strawberry_juice_event_enteredtime = Clock::Now();
  user.last_joined_strawberry_juice_event_startedtime = run->StartedTime();
  // Needs both the entered and the started time of the new window, so it follows the two
  // assignments.
  ClampStrawberryJuiceEnteredTime();
  user.last_joined_strawberry_juice_event_endedtime = run->EndedTime();
}

void ClampStrawberryJuiceEnteredTime() {
  UserData& user = *User::data;
  user.last_joined_strawberry_juice_event_enteredtime = std::max(user.last_joined_strawberry_juice_event_enteredtime,
                                                                 user.last_joined_strawberry_juice_event_startedtime);
}

void PushStrawberryJuiceAnalyticFinished(bool isFinishedWhenAllRewardClaimed) {
  UserData& user = *User::data;
  // Reads and clears the flag in one step, so a second call for the same window returns here and
  // the finish is not reported twice.
  if (!std::exchange(user.in_strawberry_juice_time, false)) return;
  ClampStrawberryJuiceEnteredTime();
  // A completed chain ends the player's time now; otherwise it is measured to the window's end,
  // however late the report is sent.
  const DateTime until =
      isFinishedWhenAllRewardClaimed ? Clock::Now() : user.last_joined_strawberry_juice_event_endedtime;
  VL_Analytics::LiveOpsFinish(user.strawberry_juice_id, STRAWBERRY_JUICE_NAME, Juice().MilestoneCount(),
                              user.current_strawberry_juice_milestone + 1, Currency(), SecondsSinceEntered(until), -1,
                              ActionType::auto_, ActionType::auto_);
}

void PushStrawberryJuiceMilestoneAnalytic(int milestoneIndex) {
  const UserData& user = *User::data;
  VL_Analytics::LiveOpsMileStone(user.strawberry_juice_id, STRAWBERRY_JUICE_NAME, Juice().MilestoneCount(),
                                 milestoneIndex, MilestoneName(milestoneIndex), Currency(),
                                 SecondsSinceEntered(Clock::Now()), ActionType::auto_);
}

void PushStrawberryJuiceMilestoneClaimedAnalytic(int milestoneIndex) {
  const UserData& user = *User::data;
  VL_Analytics::LiveOpsMilestoneClaimed(user.strawberry_juice_id, STRAWBERRY_JUICE_NAME, Juice().MilestoneCount(),
                                        milestoneIndex, MilestoneName(milestoneIndex), Currency(),
                                        SecondsSinceEntered(Clock::Now()), ActionType::auto_);
}

void MarkStrawberryJuiceIntroduced() {
  // The exchange returns the old value, so the record is saved only the first time the flag turns
  // true.
  if (!std::exchange(User::data->strawberry_juice_intro_first_appear, true)) User::Save();
}

}  // namespace velmora
