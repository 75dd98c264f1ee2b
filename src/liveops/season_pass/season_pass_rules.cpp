/*
 * Keeps the season pass's part of the player record and reports it to analytics.
 * RefreshDataSeasonPassEvent closes the old season and opens the new one; after that, each level
 * won adds a point. TakeSeasonPassGain compares the points with those last shown and moves the
 * shown values up. Rewards are recorded as marks in two arrays, free and gold, indexed by
 * checkpoint. The functions all work on the shared User::data, so the order of writes matters
 * wherever one of them calls another.
 */
#include "liveops/season_pass/season_pass_rules.h"

#include "config/const.h"
#include "core/play_facts.h"
#include "core/user.h"
#include "economy/lives/heart_manager.h"
#include "engine/base/enum_names.h"
#include "liveops/season_pass/season_pass_data.h"
#include "schedule/claim.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {

// Its place among those who hear play.
constexpr Hearer kHearer{HearerRank::kProgress + 10, "season pass"};

namespace {

constexpr int kGoldPassLives = 3;

// Callers that may run before the entry time has been corrected clamp it first, as
// PushSeasonPassFinishedAnalytic does.
int SecondsSinceJoined(DateTime until) {
  return (until - User::data->last_joined_season_pass_event_enteredTime).WholeSeconds();
}

std::string RewardName(int milestoneIndex, bool isGold) {
  const auto& checkpoints = SeasonPassListData::Pass().seasonPassCheckPointList;
  // An index outside the table gives an empty name, so the claim report is still sent.
  if (milestoneIndex < 0 || milestoneIndex >= int(checkpoints.size())) return "";
  const SeasonPassCheckPoint& checkpoint = checkpoints[milestoneIndex];
  return isGold ? checkpoint.goldReward.name : checkpoint.freeReward.name;
}

}  // namespace

void ResetSeasonPassData() {
  UserData& user = *User::data;
  user.season_pass_first_appear = false;
  user.season_pass_gold_pass_unlocked = false;
  user.season_pass_points = 0;
  user.season_pass_points_to_show = 0;
  user.season_pass_last_claim_bank_bonus_points = 0;
  user.season_pass_current_checkpoint_index = 0;
  // -1 means that no checkpoint has been shown yet, so
  // UpdateCheckPointReceivedWithCurrentCheckpoint starts clearing at 0.
  user.season_pass_current_checkpoint_index_to_show = -1;
  user.season_pass_check_points_received.clear();
  user.season_pass_gold_check_points_received.clear();
}

void UpdateNumberOfSeasonPassCheckPoints(int numOfCheckPoints) {
  UserData& user = *User::data;
  // A negative count becomes 0. Growing adds unmarked entries at the end, and shrinking drops the
  // marks past the new size.
  user.season_pass_total_checkpoints = std::max(0, numOfCheckPoints);
  user.season_pass_check_points_received.resize(user.season_pass_total_checkpoints, 0);
  user.season_pass_gold_check_points_received.resize(user.season_pass_total_checkpoints, 0);
}

void UpdateCheckPointReceivedWithCurrentCheckpoint() {
  UserData& user = *User::data;
  for (auto* marks : {&user.season_pass_check_points_received, &user.season_pass_gold_check_points_received}) {
    // With 2 as the shown index, marks 0 to 2 stay and those from 3 up are cleared; with -1 all
    // are cleared.
    const int from = std::max(0, user.season_pass_current_checkpoint_index_to_show + 1);
    for (int i = from; i < int(marks->size()); ++i) (*marks)[i] = 0;
  }
}

void MarkSeasonPassReward(int checkPointIndex, bool isGold) {
  UserData& user = *User::data;
  auto& marks = isGold ? user.season_pass_gold_check_points_received : user.season_pass_check_points_received;
  // The array covers the whole pass, or the index if that lies beyond it: with 10 checkpoints,
  // index 11 makes 12 entries. The index must not be negative.
  const int size = std::max(SeasonPassListData::Pass().CheckPointCount(), checkPointIndex + 1);
  if (int(marks.size()) < size) marks.resize(size, 0);
  marks[checkPointIndex] = 1;
}

void ClampSeasonPassEnteredTime() {
  UserData& user = *User::data;
  // An entry time before the season's start is moved up to the start, so a duration measured to a
  // later moment cannot come out negative.
  user.last_joined_season_pass_event_enteredTime =
      std::max(user.last_joined_season_pass_event_enteredTime, user.last_joined_season_pass_event_startedtime);
}

void ListenSeasonPassToPlay() {
  PlayFacts::Listen<LevelWon>(kHearer, [](const LevelWon&) {
    // The check is made at each win, as the listener stays registered whether or not a season
    // runs.
    if (!EventManager::instance || !EventManager::instance->GetCurrentEvent(InGameEventType::SeasonPass)) return;
    UserData& record = *User::data;
    record.season_pass_points = SaturatingAdd(record.season_pass_points, 1);
  });
}

void RefreshDataSeasonPassEvent() {
  const SeasonPassData& pass = SeasonPassListData::Pass();
  const auto season = SeasonPassData::eventData();
  // Without a running season nothing changes, and the previous season is not reported either.
  if (!season) return;
  // This must come before the reset and the new times, since the report reads the old season's id,
  // checkpoint, currency and end.
  PushSeasonPassFinishedAnalytic(false);
  ResetSeasonPassData();
  UserData& user = *User::data;
  user.last_joined_season_pass_event_enteredTime = Clock::Now();
  user.last_joined_season_pass_event_startedtime = season->StartedTime();
  // The clamp compares the entry and start times, so both have to be written before it.
  ClampSeasonPassEnteredTime();
  user.last_joined_season_pass_event_endedtime = season->EndedTime();
  user.season_pass_event_id += 1;
  user.last_joined_season_pass_event_name = EnumName(pass.eventName);
  user.last_joined_season_pass_event_currency = pass.seasonPassTokenName;
  user.inSeasonPassEventTime = false;
  // The reset has emptied both arrays, so this refills them with cleared marks, one for each
  // checkpoint of the new pass.
  UpdateNumberOfSeasonPassCheckPoints(pass.CheckPointCount());
  VL_Analytics::LiveOpsStart(user.season_pass_event_id, SEASON_PASS_NAME, pass.CheckPointCount(),
                             user.last_joined_season_pass_event_currency);
}

void UnlockGoldPass() {
  UserData& user = *User::data;
  user.season_pass_gold_pass_unlocked = true;
  HeartManager::AddHeart(kGoldPassLives, "Gold Pass Unlock");
  const SeasonPassData& pass = SeasonPassListData::Pass();
  const int reached = pass.GetCheckPointIndex(user.season_pass_points);
  // A reached index of 4 pays checkpoints 0 to 4; the second bound stops at the table's end, and a
  // negative index pays nothing.
  for (int i = 0; i <= reached && i < pass.CheckPointCount(); ++i) pass.seasonPassCheckPointList[i].ReceiveGoldReward();
}

int ClaimSeasonPassBankBonus() {
  const SeasonPassData& pass = SeasonPassListData::Pass();
  if (!pass.bankBonusClaimable()) return 0;
  // The reward is read before the claim moves the base, so the payment and the answer both come
  // from the state before the claim.
  const SeasonPassItemData reward = pass.BankReward();
  ClaimReward(
      [] {
        UserData& user = *User::data;
        // The integer division drops the remainder: 47 points put the base at 40, and the other 7
        // count towards the next payment.
        user.season_pass_last_claim_bank_bonus_points =
            user.season_pass_points / SeasonPassData::kBankBonusPoints * SeasonPassData::kBankBonusPoints;
      },
      reward, SEASON_PASS_NAME);
  // The answer is the first item's amount, so a claimable bank must hold at least one item. A bank
  // that cannot pay answers 0 above.
  return reward.inGameItemList.front().amount;
}

void PushSeasonPassFinishedAnalytic(bool isFinishedWhenAllRewardClaimed) {
  UserData& user = *User::data;
  // This makes the season's closing report go out once: the first one clears the flag, and later
  // calls stop here.
  if (!user.inSeasonPassEventTime) return;
  ClampSeasonPassEnteredTime();
  const DateTime until = isFinishedWhenAllRewardClaimed ? Clock::Now() : user.last_joined_season_pass_event_endedtime;
  VL_Analytics::LiveOpsFinish(user.season_pass_event_id, SEASON_PASS_NAME, user.season_pass_total_checkpoints,
                              user.season_pass_current_checkpoint_index, user.last_joined_season_pass_event_currency,
                              SecondsSinceJoined(until), -1, ActionType::auto_, ActionType::auto_);
  // The report at the last checkpoint keeps the player in the season, which still runs.
  if (!isFinishedWhenAllRewardClaimed) user.inSeasonPassEventTime = false;
}

void PushSeasonPassMilestoneAnalytic(int milestoneIndex) {
  const UserData& user = *User::data;
  // The index goes out as it was given, counted from 0, both as the number and inside the
  // milestone's name.
  VL_Analytics::LiveOpsMileStone(user.season_pass_event_id, SEASON_PASS_NAME, user.season_pass_total_checkpoints,
                                 milestoneIndex, fmt::format("{} {}", SEASON_PASS_NAME, milestoneIndex),
                                 user.last_joined_season_pass_event_currency, SecondsSinceJoined(Clock::Now()),
                                 ActionType::auto_);
}

void PushSeasonPassMilestoneClaimedAnalytic(int milestoneIndex, bool isGoldReward) {
  const UserData& user = *User::data;
  VL_Analytics::LiveOpsMilestoneClaimed(user.season_pass_event_id, SEASON_PASS_NAME, user.season_pass_total_checkpoints,
                                        milestoneIndex, RewardName(milestoneIndex, isGoldReward),
                                        user.last_joined_season_pass_event_currency, SecondsSinceJoined(Clock::Now()),
                                        ActionType::auto_);
}

void PushSeasonPassCurrencyTransactionAnalytic(int amount, const std::string& source) {
  const UserData& user = *User::data;
  // The points are sent as they stand at the call, so whether they include the amount depends on
  // whether the caller has changed them yet.
  VL_Analytics::LiveOpsCurrencyTransaction(user.season_pass_event_id, SEASON_PASS_NAME,
                                           user.last_joined_season_pass_event_currency, amount, source,
                                           user.season_pass_points, ActionType::auto_);
}

SeasonPassGain TakeSeasonPassGain() {
  const SeasonPassData& pass = SeasonPassListData::Pass();
  UserData& user = *User::data;
  // The gain is copied first, because the lines below overwrite the record's shown points.
  const SeasonPassGain gain{.shownPoints = user.season_pass_points_to_show,
                            .points = user.season_pass_points,
                            .shownIndex = pass.GetCheckPointIndex(user.season_pass_points_to_show),
                            .currentIndex = pass.GetCheckPointIndex(user.season_pass_points)};
  // The old shown index is set only for the clearing step, which reads this field. Going from 3 to
  // 5 clears the marks from 4 up, and then the field becomes 5. Setting 5 at once would leave
  // marks 4 and 5 standing.
  user.season_pass_current_checkpoint_index_to_show = gain.shownIndex;
  user.season_pass_current_checkpoint_index = gain.currentIndex;
  UpdateCheckPointReceivedWithCurrentCheckpoint();
  user.season_pass_current_checkpoint_index_to_show = gain.currentIndex;
  user.season_pass_points_to_show = gain.points;
  User::Save();
  return gain;
}

void MarkSeasonPassIntroduced() {
  // The exchange answers the old value, so only the first call of a season writes a save.
  if (!std::exchange(User::data->season_pass_first_appear, true)) User::Save();
}

void MarkSeasonPassFirstEverShown() {
  User::data->season_pass_first_ever_unlocked = true;
  // With this set too, a later MarkSeasonPassIntroduced finds nothing to change and does not save.
  User::data->season_pass_first_appear = true;
  User::Save();
}

}  // namespace velmora
