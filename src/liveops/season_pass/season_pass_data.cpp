/*
 * Turns the reward table and the theme file into the season pass's data and answers what a player
 * may claim. UpdateFromJson checks the rows, groups them into checkpoints and gives the same list
 * to every pass. The state queries then compare those checkpoints with the player's record,
 * through the milestone track that maps points to an index. They store nothing, so a change in the
 * record shows at the next call; claims go through ClaimReward, which is handed the step that
 * marks the record.
 */
#include "liveops/season_pass/season_pass_data.h"
#include "config/registry/checked_table.h"

#include <set>

#include "config/const.h"
#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"
#include "core/user.h"
#include "engine/base/enum_names.h"
#include "liveops/season_pass/season_pass_rules.h"
#include "schedule/claim.h"
#include "schedule/event_manager.h"

namespace velmora {
namespace {

// Both must match the table's requirementType exactly; rows of any other type give no reward.
constexpr char kFree[] = "NORMAL";
constexpr char kGold[] = "GOLD_PASS";

const UserData& Record() { return *User::data; }

// An index beyond the vector counts as not received, so the record's marks may be shorter than the
// checkpoint list.
bool IsMarked(const std::vector<int>& marks, int index) {
  return index >= 0 && index < int(marks.size()) && marks[index] == 1;
}

/// Only the first pass id's rows count. A breach throws, naming the row, before anything is built.
std::vector<RemoteSeasonPassItemData> CheckedGroup(std::vector<RemoteSeasonPassItemData> rows) {
  if (rows.empty()) throw std::runtime_error("it has no row");
  const int passId = rows.front().passId;
  std::erase_if(rows, [passId](const auto& row) { return row.passId != passId; });
  int checkpoints = 0;
  std::set<std::pair<int, std::string>> rewards;
  for (const RemoteSeasonPassItemData& row : rows) {
    // An id may open the next checkpoint or go back to an earlier one, but not skip ahead. Ids 0,
    // 0, 1, 1 pass; with 0, 2 the counter stands at 1 when 2 arrives, and that throws.
    // CheckPointsOf relies on this when it uses the id as an index.
    if (row.checkPointId == checkpoints) ++checkpoints;
    if (row.checkPointId < 0 || row.checkPointId >= checkpoints) {
      throw std::runtime_error(fmt::format("checkpoint {} comes before checkpoint {}", row.checkPointId, checkpoints));
    }
    if (row.requirement < 0) {
      throw std::runtime_error(fmt::format("checkpoint {} needs {} points", row.checkPointId, row.requirement));
    }
    // Such a row still counts as opening its checkpoint, so the loop below demands both rewards
    // for that checkpoint too.
    if (row.requirementType != kFree && row.requirementType != kGold) continue;
    if (row.ToInGameItemList().empty()) {
      throw std::runtime_error(
          fmt::format("the {} reward of checkpoint {} has no item", row.requirementType, row.checkPointId));
    }
    rewards.emplace(row.checkPointId, row.requirementType);
  }
  for (int checkpoint = 0; checkpoint < checkpoints; ++checkpoint) {
    for (const char* type : {kFree, kGold}) {
      if (!rewards.contains({checkpoint, type})) {
        throw std::runtime_error(fmt::format("checkpoint {} has no {} reward", checkpoint, type));
      }
    }
  }
  return rows;
}

std::vector<SeasonPassCheckPoint> CheckPointsOf(const std::vector<RemoteSeasonPassItemData>& rows) {
  std::vector<SeasonPassCheckPoint> checkpoints;
  for (const RemoteSeasonPassItemData& row : rows) {
    if (row.checkPointId == int(checkpoints.size())) checkpoints.push_back({.checkPointIndex = row.checkPointId});
    SeasonPassCheckPoint& checkpoint = checkpoints[row.checkPointId];
    // Every row of a checkpoint writes this, so if they differ the last one wins.
    checkpoint.pointsRequired = row.requirement;
    if (row.requirementType == kFree) checkpoint.freeReward = row.ToSeasonPassItemData();
    if (row.requirementType == kGold) checkpoint.goldReward = row.ToSeasonPassItemData();
  }
  return checkpoints;
}

}  // namespace

// Grades a reward by its number of items after the filter: none or one gives 0, two give 1, three
// or four give 2, and five or more give 3.
int SeasonPassItemData::MeasureRewardValue() const {
  const int count = int(InGameItemListFillterPackCard().size());
  if (count < 2) return 0;
  if (count == 2) return 1;
  return count <= 4 ? 2 : 3;
}

bool SeasonPassCheckPoint::freeRewardReceived() const {
  return IsMarked(Record().season_pass_check_points_received, checkPointIndex);
}
bool SeasonPassCheckPoint::goldRewardReceived() const {
  return IsMarked(Record().season_pass_gold_check_points_received, checkPointIndex);
}
bool SeasonPassCheckPoint::goldRewardLocked() const { return !Record().season_pass_gold_pass_unlocked; }

// Goes by the points won, not by those already shown, so a checkpoint is claimable here even
// before the screen has revealed it.
bool SeasonPassCheckPoint::checkpointClaimable() const {
  return SeasonPassListData::Pass().GetCheckPointIndex(Record().season_pass_points) >= checkPointIndex;
}
bool SeasonPassCheckPoint::freeRewardClaimable() const { return checkpointClaimable() && !freeRewardReceived(); }
bool SeasonPassCheckPoint::goldRewardClaimable() const {
  return checkpointClaimable() && !goldRewardReceived() && !goldRewardLocked();
}

// True for a reached checkpoint that the record hasn't shown yet, and for the one right after the
// record's current index. Several checkpoints can therefore be next at once.
bool SeasonPassCheckPoint::nextToClaim() const {
  const UserData& record = Record();
  return (checkpointClaimable() && record.season_pass_current_checkpoint_index_to_show < checkPointIndex) ||
         checkPointIndex == record.season_pass_current_checkpoint_index + 1;
}

SeasonPassSingleItemState SeasonPassCheckPoint::freePassItemState() const {
  if (freeRewardReceived()) return SeasonPassSingleItemState::Claimed;
  return checkpointClaimable() ? SeasonPassSingleItemState::Claimable : SeasonPassSingleItemState::NotClaimable;
}

// The lock is asked first, so without the gold pass every checkpoint reads Locked, whatever its
// marks or points.
SeasonPassSingleItemState SeasonPassCheckPoint::goldPassItemState() const {
  if (goldRewardLocked()) return SeasonPassSingleItemState::Locked;
  if (goldRewardReceived()) return SeasonPassSingleItemState::Claimed;
  return checkpointClaimable() ? SeasonPassSingleItemState::Claimable : SeasonPassSingleItemState::NotClaimable;
}

// NextToClaim takes precedence, so a checkpoint that is reached but not yet shown isn't reported
// as Claimable.
SeasonPassItemState SeasonPassCheckPoint::NaturalState() const {
  if (nextToClaim()) return SeasonPassItemState::NextToClaim;
  return checkpointClaimable() ? SeasonPassItemState::Claimable : SeasonPassItemState::NotClaimable;
}

void SeasonPassCheckPoint::ReceiveFreeReward() const {
  if (!freeRewardClaimable()) return;
  // The callbacks copy the index instead of holding this checkpoint, whose list UpdateFromJson may
  // replace before they run. The guard above turns away a repeated claim once the mark is set.
  ClaimReward([index = checkPointIndex] { MarkSeasonPassReward(index, false); }, freeReward, SEASON_PASS_NAME,
              [index = checkPointIndex] { PushSeasonPassMilestoneClaimedAnalytic(index, false); });
}

void SeasonPassCheckPoint::ReceiveGoldReward() const {
  if (!goldRewardClaimable()) return;
  ClaimReward([index = checkPointIndex] { MarkSeasonPassReward(index, true); }, goldReward, SEASON_PASS_NAME,
              [index = checkPointIndex] { PushSeasonPassMilestoneClaimedAnalytic(index, true); });
}

SeasonPassThemeListData::SeasonPassThemeListData() {
  seasonPassSkinList = ReadDataFile<std::vector<SeasonPassEventSkin>>("season_pass_themes.json");
}

SeasonPassThemeListData& SeasonPassThemeListData::Get() { return SOManager::instance->Data<SeasonPassThemeListData>(); }

std::optional<EventData> SeasonPassData::eventData() { return EventManager::CurrentRun(InGameEventType::SeasonPass); }

// Each requirement is the cost of its own segment, not a running total, so the track is built from
// steps.
kit::MilestoneTrack SeasonPassData::Track() const {
  std::vector<int> steps;
  for (const SeasonPassCheckPoint& checkpoint : seasonPassCheckPointList) steps.push_back(checkpoint.pointsRequired);
  return kit::MilestoneTrack::FromSteps(steps);
}

// The track's index counts the checkpoints reached, so this is the last one reached, or -1 before
// the first.
int SeasonPassData::GetCheckPointIndex(int points) const { return Track().At(points).index - 1; }

int SeasonPassData::GetCheckPointProgressPoints(int points) const {
  const kit::MilestoneTrack::Spot spot = Track().At(points);
  // Before the first checkpoint nothing counts yet; past the last its own segment stands full.
  return spot.index == 0 ? 0 : spot.Value();
}

// The cost of the checkpoint after the given one: -1 gives the first one's. In a pass of ten,
// index 8 reads entry 9, and index 9 gives 0 because nothing follows.
int SeasonPassData::CheckPointRequiredPoints(int index) const {
  return index + 1 < CheckPointCount() ? seasonPassCheckPointList[index + 1].pointsRequired : 0;
}

float SeasonPassData::ProgressFraction(int points) const {
  const int required = CheckPointRequiredPoints(GetCheckPointIndex(points));
  // Having 30 of the 60 points to the next checkpoint gives 0.5. A requirement of 0, as after the
  // last checkpoint, shows a full ring and avoids dividing by zero.
  return required <= 0 ? 1 : std::min(1.f, float(GetCheckPointProgressPoints(points)) / float(required));
}

bool SeasonPassData::hasUnreceivedReward() const { return numOfUnReceivedReward() > 0; }

int SeasonPassData::numOfUnReceivedReward() const {
  // The bank adds one however many payments it holds.
  int count = bankBonusClaimable() ? 1 : 0;
  for (const SeasonPassCheckPoint& checkpoint : seasonPassCheckPointList) {
    count += int(checkpoint.freeRewardClaimable()) + int(checkpoint.goldRewardClaimable());
  }
  return count;
}

// Needs the last checkpoint reached, the gold pass, and at least one full step of points since the
// last bank claim. The test for an empty list comes first, as otherwise index -1 would pass as the
// last checkpoint.
bool SeasonPassData::bankBonusClaimable() const {
  const UserData& record = Record();
  return CheckPointCount() > 0 && GetCheckPointIndex(record.season_pass_points) >= CheckPointCount() - 1 &&
         record.season_pass_gold_pass_unlocked &&
         record.season_pass_points - record.season_pass_last_claim_bank_bonus_points >= kBankBonusPoints;
}

SeasonPassSingleItemState SeasonPassData::bankBonusState() const {
  return bankBonusClaimable() ? SeasonPassSingleItemState::Claimable : SeasonPassSingleItemState::Locked;
}

SeasonPassItemData SeasonPassData::BankReward() const {
  const UserData& record = Record();
  const int banked = std::max(0, record.season_pass_points - record.season_pass_last_claim_bank_bonus_points);
  // The integer division comes first, so only full steps pay: at 1000 coins for every 20 points,
  // 47 banked points give 2 * 1000 = 2000 coins.
  return {"", {{InGameItemType::coins, banked / kBankBonusPoints * kBankBonusCoins}}};
}

void SeasonPassData::UpdateEventSkin(const SeasonPassThemeListData& themes) {
  const auto skin = std::ranges::find(themes.seasonPassSkinList, eventName, &SeasonPassEventSkin::eventName);
  // A season without a theme of its name keeps the skin it had.
  if (skin != themes.seasonPassSkinList.end()) eventSkin = *skin;
}

SeasonPassItemData RemoteSeasonPassItemData::ToSeasonPassItemData() const {
  return {fmt::format("{} {} {}", SEASON_PASS_NAME, requirementType, checkPointId), ToInGameItemList()};
}

SeasonPassListData::SeasonPassListData() {
  seasonPassListData = ReadDataFile<std::vector<SeasonPassData>>("season_pass.json");
  // With an empty file one default pass is added, so that the checkpoints read next have a pass to
  // go into.
  if (seasonPassListData.empty()) seasonPassListData.emplace_back();
  UpdateFromJson(ReadDataText("economy/season_pass_rewards.json"));
}

SeasonPassListData& SeasonPassListData::Get() { return SOManager::instance->Data<SeasonPassListData>(); }

TableDeclaration SeasonPassListData::Declaration() { return DeclareRows<RemoteSeasonPassItemData>(600); }

void SeasonPassListData::UpdateFromJson(std::string_view json) {
  // Parsing and checking finish before any pass is touched, so a bad table throws and leaves the
  // earlier checkpoints in place.
  const auto checkpoints = CheckPointsOf(CheckedGroup(ParseJson<std::vector<RemoteSeasonPassItemData>>(json)));
  for (SeasonPassData& pass : seasonPassListData) pass.seasonPassCheckPointList = checkpoints;
}

void SeasonPassListData::UpdateSeasonPassDataOnCurrentEvent() {
  SeasonPassData& pass = Pass();
  // The skin is looked up again only when the season's name changes; with no season running, the
  // old name and skin stay.
  if (const auto season = SeasonPassData::eventData(); season && season->eventName != pass.eventName) {
    pass.eventName = season->eventName;
    pass.UpdateEventSkin(SeasonPassThemeListData::Get());
  }
  // Runs at every call, even for the same season, since the table may have been replaced and the
  // count with it.
  UpdateNumberOfSeasonPassCheckPoints(pass.CheckPointCount());
}

}  // namespace velmora
