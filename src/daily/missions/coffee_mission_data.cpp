/*
 * Checks the master list against the number of stages and turns reward rows into the chests that a
 * window pays out. The constructor fills the chest list from the shipped table; later JSON rows
 * overwrite chests in place, so the number of chests, and with it StageCount, stays as shipped.
 * Check then refuses a list too short to hold both kinds of chest.
 */
#include "daily/missions/coffee_mission_data.h"
#include "config/registry/checked_table.h"

#include "config/const.h"
#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"
#include "engine/base/json_binding.h"

namespace velmora {
namespace {

constexpr int kFewestChests = 2;

}  // namespace

std::optional<int> CoffeeSingleMissionData::AmountOf(int stage) const {
  if (stage < 0 || stage >= std::ssize(questList)) return std::nullopt;
  return questList[stage].amount;
}

void CheckMissionMaster(const CoffeeMissionMaster& master, int stages) {
  for (const auto& [key, mission] : master) {
    // More tasks than stages pass, but the extra ones must rise as well. Equal neighbours fail:
    // amounts 10, 20, 20 throw.
    if (std::ssize(mission.questList) < stages) {
      throw std::runtime_error(fmt::format("the mission \"{}\" has {} tasks for {} stages", EscapedForLog(key),
                                           mission.questList.size(), stages));
    }
    for (size_t task = 1; task < mission.questList.size(); ++task) {
      if (mission.questList[task].amount <= mission.questList[task - 1].amount) {
        throw std::runtime_error(fmt::format("the tasks of the mission \"{}\" do not rise", EscapedForLog(key)));
      }
    }
  }
}

MissionStageRewardData RemoteMissionStageRewardData::ToMissionStageRewardData() const {
  MissionStageRewardData reward;
  reward.name = fmt::format("{} {}", COFFEE_MISSION_REWARD_SOURCE, checkPoint);
  reward.inGameItemList = ToInGameItemList();
  return reward;
}

CoffeeMissionData::CoffeeMissionData() {
  // The shipped table sets how many chests there are; a remote one only replaces them.
  for (const auto& row :
       ReadDataFile<std::vector<RemoteMissionStageRewardData>>("economy/coffee_mission_rewards.json")) {
    rewardData.push_back(row.ToMissionStageRewardData());
  }
}

TableDeclaration CoffeeMissionData::Declaration() { return DeclareRows<RemoteMissionStageRewardData>(50); }
CoffeeMissionData& CoffeeMissionData::Get() { return SOManager::instance->Data<CoffeeMissionData>(); }

void CoffeeMissionData::UpdateFromJson(std::string_view json) {
  const auto rows = ParseJson<std::vector<RemoteMissionStageRewardData>>(json);
  std::vector<int> groups;
  for (const RemoteMissionStageRewardData& row : rows) {
    if (std::ranges::find(groups, row.eventId) == groups.end()) groups.push_back(row.eventId);
  }
  // Every event id starts again at the first chest, in the order in which the ids first appear.
  // With rows of the events 7, 7, 9, event 7 fills chests 0 and 1, then event 9 overwrites chest
  // 0, and chest 1 keeps the reward of event 7.
  for (const int group : groups) {
    size_t place = 0;
    for (const RemoteMissionStageRewardData& row : rows) {
      if (row.eventId != group) continue;
      if (place >= rewardData.size()) {
        throw std::runtime_error(
            fmt::format("the row {} of event {} is past the {} chests", place, group, rewardData.size()));
      }
      rewardData[place++] = row.ToMissionStageRewardData();
    }
  }
}

void CoffeeMissionData::Check() const {
  if (std::ssize(rewardData) < kFewestChests) {
    throw std::runtime_error(
        fmt::format("{} chests, and a window needs a stage chest and the grand chest", rewardData.size()));
  }
}

}  // namespace velmora
