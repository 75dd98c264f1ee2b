/*
 * Keeps the rules of a digging run on the player's record: the pickaxes, the stage being dug and
 * the status of the chests. It holds no state of its own; it works on User::data and takes sizes
 * and rewards from DiggingStageData. A run is refreshed, started and laid out, then dug:
 * GetAPickaxe pays, BreakDiggingBlock opens a cell, and a finished stage leads to
 * MoveToNextDiggingStage or FinishDiggingRun. RefreshDiggingRewardStatus then unlocks the chests
 * that are due. Some functions save and others leave that to the caller, so check which before
 * relying on a change being kept.
 */
#include "daily/digging/digging_rules.h"

#include <numeric>
#include <set>

#include "config/const.h"
#include "core/event_dispatcher.h"
#include "core/play_facts.h"
#include "core/user.h"
#include "daily/digging/digging_stage_data.h"
#include "schedule/claim.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {

// Its place among those who hear play.
constexpr Hearer kHearer{HearerRank::kProgress + 30, "digging"};

namespace {

/// A stage that is not there has no blocks.
int BlocksOf(int stageIndex) {
  const DiggingStageMasterData* stage = DiggingStageData::Get().GetDiggingStageMasterData(stageIndex);
  return stage ? stage->BlockCount() : 0;
}

int BlocksLeftInCurrent(const DiggingData& current) {
  // Never below zero, even if the table now gives the stage fewer blocks than were broken.
  return std::max(0, BlocksOf(current.StageIndex) - int(current.BlockBrokenSet.size()));
}

int BlocksFrom(int firstStage) {
  int blocks = 0;
  // Includes the last stage, and gives 0 when the first one asked for lies beyond it.
  for (int stage = firstStage; stage <= DiggingStageData::Get().GetLastStageIndex(); ++stage) blocks += BlocksOf(stage);
  return blocks;
}

void AddPickaxes(int amount) {
  UserData& record = *User::data;
  record.PickaxeQuantity = SaturatingAdd(record.PickaxeQuantity, amount);
  // The pickaxes change even when there is no dispatcher to tell.
  if (EventDispatcher::instance) EventDispatcher::instance->PostEvent(EventID::PickaxeTransaction);
}

void ReportPickaxes(int amount, const std::string& source) {
  // Reads the balance as it stands now, so call this after the change that it reports.
  const UserData& record = *User::data;
  VL_Analytics::LiveOpsCurrencyTransaction(record.digging_participation_count, DIGGING_EVENT_NAME,
                                           DIGGING_EVENT_CURRENCY, amount, source, record.PickaxeQuantity,
                                           ActionType::auto_);
}

/// The item that a broken block uncovers whole, if any: the block leaves the item's cells, and a whole item is
/// received.
std::optional<int> Uncover(DiggingData& stage, DiggingCell cell) {
  // The two maps mirror each other, cell to item and item to its covered cells, and must shrink
  // together. For an item of two cells, the first break returns nothing and the second returns the
  // item. A cell with no item under it changes neither map.
  const auto covered = stage.BlockItemDict.find(cell);
  if (covered == stage.BlockItemDict.end()) return std::nullopt;
  // Copied out before the erase below, which makes the iterator invalid.
  const int item = covered->second;
  const auto cells = stage.ItemBlockDict.find(item);
  if (cells == stage.ItemBlockDict.end()) return std::nullopt;
  cells->second.erase(cell);
  stage.BlockItemDict.erase(covered);
  if (!cells->second.empty()) return std::nullopt;
  stage.ItemBlockDict.erase(cells);
  stage.ItemReceivedSet.insert(item);
  return item;
}

// True for an empty list of chests. With none, all count as claimed and every stage as cleared,
// while IsAnyRewardDiggingCanClaim is false.
template <class Test>
bool AllChests(Test test) {
  return std::ranges::all_of(User::data->DiggingRewardStatus, [&](const auto& entry) { return test(entry.second); });
}

}  // namespace

bool GetAPickaxe() {
  UserData& record = *User::data;
  if (record.PickaxeQuantity <= 0) return false;
  PickaxeTransaction(-1, "Use a shovel");
  // Keeps this count level with the balance, as MarkPickaxesShown does, so spending leaves no
  // difference between the two.
  record.PickaxeLastInHome = record.PickaxeQuantity;
  return true;
}

void PickaxeTransaction(int amount, const std::string& source) {
  AddPickaxes(amount);
  User::Save();
  ReportPickaxes(amount, source);
}

void CreditWinPickaxes() {
  // The limit is checked before the award and does not trim it: with 10 blocks left, 9 pickaxes
  // and 3 for a win, the player ends with 12, and the next win gives none.
  if (User::data->IsDiggingEventFinished || IsPickaxeMax()) return;
  const int amount = DiggingStageData::Get().pickaxePerGame;
  AddPickaxes(amount);
  // The win's report saves them, once every event has heard it.
  PlayFacts::SaveAfterReport();
  ReportPickaxes(amount, "win game");
}

void ListenDiggingToPlay() {
  PlayFacts::Listen<LevelWon>(kHearer, [](const LevelWon&) { CreditWinPickaxes(); });
}

// Resets the record for a new run and does not save. It clears the chest statuses and
// in_digging_event_time, both of which PushDiggingEventFinishedAnalytic needs, so the old run has
// to be reported first.
void RefreshDiggingEventData() {
  UserData& record = *User::data;
  record.CurrentDiggingData.reset();
  record.PickaxeQuantity = 1;
  record.PickaxeLastInHome = 1;
  record.IsDiggingEventFinished = false;
  record.CanNotiByEnoughPickaxe = true;
  record.DiggingRewardStatus.clear();
  for (const auto& chest : DiggingStageData::Get().stageRewardList)
    record.DiggingRewardStatus[chest.stageIndex] = RewardStatus::Locked;
  // With no current window, the times of the previous one stay.
  if (const auto window = EventManager::instance->GetCurrentEvent(InGameEventType::DiggingEvent)) {
    record.last_digging_event_started_event_time = window->StartedTime();
    record.last_digging_event_ended_event_time = window->EndedTime();
  }
  record.in_digging_event_time = false;
  record.digging_event_first_appear = false;
}

void RefreshDiggingRewardStatus() {
  UserData& record = *User::data;
  if (!record.CurrentDiggingData) return;
  const int current = record.CurrentDiggingData->StageIndex;
  for (auto& [stage, status] : record.DiggingRewardStatus) {
    // With stage 3 current, chests 1 and 2 are due; chest 3 follows only once the run is marked
    // finished.
    const bool isDue = stage < current || (stage == current && record.IsDiggingEventFinished);
    // Only a locked chest moves, so calling this again never takes a claimed one back.
    if (status == RewardStatus::Locked && isDue) status = RewardStatus::Unlocked;
  }
}

// The pointer leads into the table, so ask again after a refresh instead of keeping it.
const DiggingStageRewardData* DiggingStageReward(int stage) {
  const auto& chests = DiggingStageData::Get().stageRewardList;
  const auto found = std::ranges::find(chests, stage, &DiggingStageRewardData::stageIndex);
  return found == chests.end() ? nullptr : &*found;
}

bool ClaimDiggingStageReward(int stage) {
  const auto saved = User::data->DiggingRewardStatus.find(stage);
  const DiggingStageRewardData* reward = DiggingStageReward(stage);
  // Only an unlocked chest passes, so a second claim of the same stage returns false and grants
  // nothing.
  if (saved == User::data->DiggingRewardStatus.end() || saved->second != RewardStatus::Unlocked || !reward) {
    return false;
  }
  ClaimReward([stage] { User::data->DiggingRewardStatus[stage] = RewardStatus::Claimed; }, *reward, DIGGING_EVENT_NAME,
              [stage, name = reward->name] {
                const UserData& user = *User::data;
                VL_Analytics::LiveOpsMilestoneClaimed(user.digging_participation_count, DIGGING_EVENT_NAME,
                                                      int(user.DiggingRewardStatus.size()), stage, name,
                                                      DIGGING_EVENT_CURRENCY, DiggingEventSeconds(), ActionType::auto_);
              });
  return true;
}

bool IsAnyRewardDiggingCanClaim() {
  return !AllChests([](RewardStatus status) { return status != RewardStatus::Unlocked; });
}

bool IsAllRewardDiggingClaimed() {
  return AllChests([](RewardStatus status) { return status == RewardStatus::Claimed; });
}

bool IsClearAllStage() {
  return AllChests([](RewardStatus status) { return status != RewardStatus::Locked; });
}

bool IsPickaxeMax() {
  const UserData& record = *User::data;
  const auto& current = record.CurrentDiggingData;
  int blocks = 0;
  if (current) {
    // The current stage counts only while items are hidden in it; after that its unbroken blocks
    // need no pickaxe. With 5 of 20 blocks broken and stages of 25 and 30 to come, the limit is 15
    // + 55 = 70.
    if (!current->ItemBlockDict.empty()) blocks += BlocksLeftInCurrent(*current);
    blocks += BlocksFrom(current->StageIndex + 1);
  } else {
    blocks = BlocksFrom(DiggingStageData::Get().GetFirstStageIndex());
  }
  return record.PickaxeQuantity >= blocks;
}

bool IsEnoughPickaxe() {
  const UserData& record = *User::data;
  const auto& current = record.CurrentDiggingData;
  // Looks at one stage, unlike IsPickaxeMax: the first if no run has begun, the current one while
  // it hides items, otherwise the next. After the last stage nothing more is needed, so the answer
  // is true.
  if (!current) return record.PickaxeQuantity >= BlocksOf(DiggingStageData::Get().GetFirstStageIndex());
  if (!current->ItemBlockDict.empty()) return record.PickaxeQuantity >= BlocksLeftInCurrent(*current);
  const int next = current->StageIndex + 1;
  return next > DiggingStageData::Get().GetLastStageIndex() || record.PickaxeQuantity >= BlocksOf(next);
}

int DiggingEventSeconds() {
  const UserData& record = *User::data;
  // Time stops at the window's end, so a late claim or report does not lengthen the run.
  const DateTime end = std::min(Clock::Now(), record.last_digging_event_ended_event_time);
  return (end - record.digging_event_started_event_time).WholeSeconds();
}

void PushDiggingEventFinishedAnalytic() {
  UserData& record = *User::data;
  // Clears the flag while reading it, so a run is reported once however often this is called.
  if (!std::exchange(record.in_digging_event_time, false)) return;
  const int total = int(record.DiggingRewardStatus.size());
  const int passed = int(std::ranges::count_if(record.DiggingRewardStatus,
                                               [](const auto& entry) { return entry.second != RewardStatus::Locked; }));
  VL_Analytics::LiveOpsFinish(record.digging_participation_count, DIGGING_EVENT_NAME, total, passed,
                              DIGGING_EVENT_CURRENCY, DiggingEventSeconds(), -1, ActionType::auto_, ActionType::auto_);
}

// Does not take a pickaxe; GetAPickaxe does that. A run must exist, as value() throws without one.
DugBlock BreakDiggingBlock(DiggingCell cell, int items) {
  DiggingData& stage = User::data->CurrentDiggingData.value();
  stage.BlockBrokenSet.insert(cell);
  const std::optional<int> item = Uncover(stage, cell);
  User::Save();
  // Only a break that completes an item can finish the stage, so breaking further blocks
  // afterwards does not report it done again.
  return {.item = item, .isStageDone = item && int(stage.ItemReceivedSet.size()) == items};
}

void KeepDiggingStage() { User::Save(); }

// Moves the number only, without saving. The old stage's cells stay until LayOutDiggingStage
// replaces them.
void MoveToNextDiggingStage(int finished) {
  User::data->CurrentDiggingData->StageIndex = finished + 1;
  User::data->CanNotiByEnoughPickaxe = true;
}

void StartDiggingRun() {
  // Replaces any run in progress and leaves the stage without items until it is laid out.
  User::data->CurrentDiggingData.emplace().StageIndex = DiggingStageData::Get().GetFirstStageIndex();
}

bool SeeEnoughPickaxes() {
  UserData& record = *User::data;
  // Answers true once, then stays quiet until the next stage or a new run sets the flag again.
  if (!record.CanNotiByEnoughPickaxe || !IsEnoughPickaxe()) return false;
  record.CanNotiByEnoughPickaxe = false;
  return true;
}

void MarkDiggingTutorialShown() {
  if (!std::exchange(User::data->is_digging_event_tutorial_completed, true)) User::Save();
}

void StartDiggingParticipation() {
  UserData& record = *User::data;
  ++record.digging_participation_count;
  record.digging_event_started_event_time = Clock::Now();
}

void FinishDiggingRun() {
  User::data->IsDiggingEventFinished = true;
  User::Save();
}

void MarkPickaxesShown() {
  User::data->PickaxeLastInHome = User::data->PickaxeQuantity;
  User::Save();
}

namespace {

using Occupied = std::vector<std::vector<bool>>;

// Places the items by depth-first search: it tries each corner for this item and goes on to the
// next, and if the rest cannot fit it takes the item back and tries another corner. It returns
// false with its own placements undone.
bool PlaceItemRecursive(const DiggingStageMasterData& stage, DiggingData& data, size_t depth,
                        const std::vector<int>& order, Occupied& occupied) {
  if (depth == order.size()) return true;
  const int item = order[depth];
  const DiggingItemData& size = stage.ItemDataList[item];
  std::vector<DiggingCell> candidates;
  // The last corner still fits the item: one 2 wide in a stage 5 wide starts at x 0 to 3. An item
  // larger than the stage has no corners, so the placing fails.
  for (int x = 0; x <= stage.BlockCountX - size.BlockCountX; ++x) {
    for (int y = 0; y <= stage.BlockCountY - size.BlockCountY; ++y) candidates.push_back({x, y});
  }
  // The engine's generator, so that a seeded run lays the same stage.
  for (int n = int(candidates.size()); n > 1;) {
    // Drawn before n drops, so the last open place can also be swapped with itself and every order
    // is possible.
    const int k = Random::Range(0, n);
    --n;
    std::swap(candidates[n], candidates[k]);
  }
  for (const DiggingCell& corner : candidates) {
    std::set<DiggingCell> cells;
    bool isFree = true;
    for (int i = 0; i < size.BlockCountX && isFree; ++i) {
      for (int j = 0; j < size.BlockCountY && isFree; ++j) {
        isFree = !occupied[corner.x + i][corner.y + j];
        cells.insert({corner.x + i, corner.y + j});
      }
    }
    if (!isFree) continue;
    for (const DiggingCell& cell : cells) {
      occupied[cell.x][cell.y] = true;
      data.BlockItemDict[cell] = item;
    }
    data.ItemBlockDict[item] = cells;
    data.ItemPosDict[item] = corner;
    if (PlaceItemRecursive(stage, data, depth + 1, order, occupied)) return true;
    // Undoes all three maps and the grid, or the next corner would meet cells that are no longer
    // taken.
    for (const DiggingCell& cell : cells) {
      occupied[cell.x][cell.y] = false;
      data.BlockItemDict.erase(cell);
    }
    data.ItemBlockDict.erase(item);
    data.ItemPosDict.erase(item);
  }
  return false;
}

}  // namespace

bool PlaceDiggingItems(const DiggingStageMasterData& stage, DiggingData& data) {
  data.BlockBrokenSet.clear();
  data.ItemReceivedSet.clear();
  data.ItemBlockDict.clear();
  data.BlockItemDict.clear();
  std::vector<int> order(stage.ItemDataList.size());
  std::iota(order.begin(), order.end(), 0);
  const auto area = [&stage](int item) {
    const DiggingItemData& size = stage.ItemDataList[item];
    return size.BlockCountX * size.BlockCountY;
  };
  // Largest first, since big items have the fewest places and failing early saves search. The sort
  // is stable, so equal areas keep the table's order and a seeded layout repeats.
  std::ranges::stable_sort(order, [&](int a, int b) { return area(a) > area(b); });
  // A negative size counts as zero; cast directly to size_t it would ask for a huge grid.
  Occupied occupied(size_t(std::max(0, stage.BlockCountX)), std::vector<bool>(size_t(std::max(0, stage.BlockCountY))));
  return PlaceItemRecursive(stage, data, 0, order, occupied);
}

// Works on the run in the record without saving it; KeepDiggingStage does that.
bool LayOutDiggingStage(const DiggingStageMasterData& stage) {
  return PlaceDiggingItems(stage, User::data->CurrentDiggingData.value());
}

}  // namespace velmora
