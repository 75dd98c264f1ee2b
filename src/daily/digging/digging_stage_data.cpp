/*
 * Holds the stages' grids and the chests that reward them. The constructor reads the grids from
 * one data file and passes the rewards file through UpdateFromJson, which takes any later text of
 * the same form too. Its rows are of two kinds, told apart by rewardId: chests, and one row of
 * settings. Check throws on tables that the digging could not run on.
 */
#include "daily/digging/digging_stage_data.h"
#include "config/registry/checked_table.h"

#include <climits>
#include <set>

#include "config/const.h"
#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"

namespace velmora {
namespace {

constexpr int kChestRewardId = 0;
constexpr int kSettingsRewardId = 1;
constexpr int kFewestChests = 2;

}  // namespace

DiggingStageRewardData RemoteDiggingStageRewardData::ToDiggingStageRewardData() const {
  DiggingStageRewardData reward;
  // A row without a stage becomes -1, in the chest's name as well.
  reward.stageIndex = stageIndex.value_or(-1);
  reward.name = fmt::format("{} {}", DIGGING_EVENT_REWARD_SOURCE, reward.stageIndex);
  reward.inGameItemList = ToInGameItemList();
  return reward;
}

DiggingStageData::DiggingStageData() {
  diggingStageDataList = ReadDataFile<std::vector<DiggingStageMasterData>>("digging_stages.json");
  UpdateFromJson(ReadDataText("economy/digging_event_rewards.json"));
}

DiggingStageData& DiggingStageData::Get() { return SOManager::instance->Data<DiggingStageData>(); }

// An empty table gives INT_MAX here and INT_MIN in GetLastStageIndex, so a first above the last
// means no stages.
int DiggingStageData::GetFirstStageIndex() const {
  int first = INT_MAX;
  for (const auto& stage : diggingStageDataList) first = std::min(first, stage.Index);
  return first;
}

int DiggingStageData::GetLastStageIndex() const {
  int last = INT_MIN;
  for (const auto& stage : diggingStageDataList) last = std::max(last, stage.Index);
  return last;
}

const DiggingStageMasterData* DiggingStageData::GetDiggingStageMasterData(int stageIndex) const {
  const auto found = std::ranges::find(diggingStageDataList, stageIndex, &DiggingStageMasterData::Index);
  // Points into the list, so it must not be kept beyond a change of the table.
  if (found != diggingStageDataList.end()) return &*found;
  Log::Warning("log-qzv: Digging Stage Data with index {} not found.", stageIndex);
  return nullptr;
}

std::string DiggingStageData::GetStageRewardName(int stageIndex) const {
  const auto found = std::ranges::find(stageRewardList, stageIndex, &DiggingStageRewardData::stageIndex);
  return found == stageRewardList.end() ? "" : found->name;
}

TableDeclaration DiggingStageData::Declaration() { return DeclareRows<RemoteDiggingStageRewardData>(100); }

void DiggingStageData::UpdateFromJson(std::string_view json) {
  const auto rows = ParseJson<std::vector<RemoteDiggingStageRewardData>>(json);
  std::vector<DiggingStageRewardData> chests;
  bool hasChests = false;
  // Only the first settings row counts, even if it has no pickaxePerGame: a second one with a
  // value of 3 is then ignored and the old value stays.
  bool isSettingsRead = false;
  for (const RemoteDiggingStageRewardData& row : rows) {
    if (row.rewardId == kChestRewardId) {
      hasChests = true;
      chests.push_back(row.ToDiggingStageRewardData());
    } else if (row.rewardId == kSettingsRewardId && !std::exchange(isSettingsRead, true) && row.pickaxePerGame) {
      pickaxePerGame = *row.pickaxePerGame;
    }
  }
  // Chests are replaced as a whole, never merged. A text with no chest row keeps the present ones.
  if (hasChests) stageRewardList = std::move(chests);
}

void DiggingStageData::Check() const {
  std::set<int> indices;
  for (const auto& stage : diggingStageDataList) {
    if (!indices.insert(stage.Index).second) throw std::runtime_error(fmt::format("stage {} twice", stage.Index));
  }
  // The set is sorted, so its ends give the span: 1, 2, 4 spans 4 numbers but holds 3, and throws.
  // An empty table passes.
  if (!indices.empty() && *indices.rbegin() - *indices.begin() + 1 != int(indices.size())) {
    throw std::runtime_error("the stage indices have a gap");
  }
  if (std::ssize(stageRewardList) < kFewestChests) {
    throw std::runtime_error(fmt::format("{} chests, and the chest row needs two", stageRewardList.size()));
  }
}

}  // namespace velmora
