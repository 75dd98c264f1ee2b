/*
 * Loads the juice's table and turns its rows into the milestone list that the button and the
 * screen read. Rows are grouped by table id, checked and converted before the list in use is
 * replaced, so a bad row throws and leaves that list as it was. Track and OnTrack then place a
 * milestone and a count on one continuous scale.
 */
#include "liveops/strawberry_juice/strawberry_juice_data.h"
#include "config/registry/checked_table.h"

#include <map>

#include "config/const.h"
#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"

namespace velmora {

StrawberryJuiceItemData RemoteStrawberryJuiceItemData::ToStrawberryJuiceData() const {
  StrawberryJuiceItemData milestone;
  milestone.milestoneId = milestoneId;
  milestone.collectCondition = collectCodition;
  milestone.inGameItemList = ToInGameItemList();
  milestone.name = fmt::format("{} {}", STRAWBERRY_JUICE_NAME, milestoneId);
  return milestone;
}

kit::MilestoneTrack StrawberryJuiceData::Track() const {
  std::vector<int> steps;
  for (const StrawberryJuiceItemData& milestone : sbjItemList) steps.push_back(milestone.collectCondition);
  return kit::MilestoneTrack::FromSteps(steps);
}

int StrawberryJuiceData::OnTrack(int paidMilestone, int count) const {
  // Before the first payment, with -1 for instance, the count alone is the position. The sum
  // saturates, so a huge count cannot wrap round to a negative one.
  const bool hasPaid = paidMilestone >= 0 && paidMilestone < MilestoneCount();
  return SaturatingAdd(hasPaid ? Track().Condition(paidMilestone) : 0, count);
}

std::string StrawberryJuiceData::ChestFor(size_t items) const {
  if (items < 2) return "";
  // Two items take the first chest, three or four the second, five or more the third. A list too
  // short for that place gives no name.
  const size_t chest = items < 3 ? 0 : items <= 4 ? 1 : 2;
  return chest < chestList.size() ? chestList[chest] : "";
}

StrawberryJuiceEventData::StrawberryJuiceEventData() {
  // The order matters: this file fills the whole structure, and the rewards file then replaces
  // only its milestones.
  sbjData = ReadDataFile<StrawberryJuiceData>("strawberry_juice.json");
  UpdateFromJson(ReadDataText("economy/strawberry_juice_rewards.json"));
}

StrawberryJuiceEventData& StrawberryJuiceEventData::Get() {
  return SOManager::instance->Data<StrawberryJuiceEventData>();
}

TableDeclaration StrawberryJuiceEventData::Declaration() { return DeclareRows<RemoteStrawberryJuiceItemData>(100); }

void StrawberryJuiceEventData::UpdateFromJson(std::string_view json) {
  std::vector<int> order;
  std::map<int, std::vector<RemoteStrawberryJuiceItemData>> groups;
  for (const auto& row : ParseJson<std::vector<RemoteStrawberryJuiceItemData>>(json)) {
    // Remembers the tables in order of first appearance, because the map would sort them by id.
    if (!groups.contains(row.sbjId)) order.push_back(row.sbjId);
    groups[row.sbjId].push_back(row);
  }
  std::vector<StrawberryJuiceItemData> milestones;
  // The last table to appear wins, whatever its id: rows of tables 2, 2, 1 leave the milestones of
  // table 1. The others are still checked, so an error in any of them throws.
  for (const int id : order) {
    std::vector<StrawberryJuiceItemData> group;
    for (const auto& row : groups[id]) {
      // The home button pays by place, the list shows by id: the two must agree.
      if (row.milestoneId != int(group.size())) {
        throw std::runtime_error(
            fmt::format("milestone {} of table {} is in place {}", row.milestoneId, id, group.size()));
      }
      if (row.collectCodition <= 0) {
        throw std::runtime_error(
            fmt::format("milestone {} of table {} needs {}", row.milestoneId, id, row.collectCodition));
      }
      group.push_back(row.ToStrawberryJuiceData());
    }
    if (!group.empty()) milestones = std::move(group);
  }
  // Input without rows keeps the list already loaded.
  if (!milestones.empty()) sbjData.sbjItemList = std::move(milestones);
}

}  // namespace velmora
