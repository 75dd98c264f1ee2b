/*
 * Holds the chests of the weekly quests, read from a data file at construction and then partly
 * overwritten by remote rows. The number of chests comes from the file: an update changes what
 * they ask and pay, but adds and removes none.
 */
#include "liveops/weekly_quests/weekly_quest_data.h"

#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"

namespace velmora {

WeeklyQuestListData::WeeklyQuestListData() {
  weeklyQuestRewardDatas = ReadDataFile<std::vector<WeeklyQuestRewardData>>("weekly_quest_chests.json");
}

WeeklyQuestListData& WeeklyQuestListData::Get() { return SOManager::instance->Data<WeeklyQuestListData>(); }

void WeeklyQuestListData::UpdateFromJson(std::string_view json) {
  const auto rows = ParseJson<std::vector<RemoteWeeklyQuestRewardData>>(json);
  if (rows.empty()) return;
  size_t chest = 0;
  for (const RemoteWeeklyQuestRewardData& row : rows) {
    // Rows of other weeks are skipped wherever they stand: with weeks 7, 8, 7 the first and third
    // rows fill chests 0 and 1, and chest 2 keeps its values.
    if (row.weekId != rows.front().weekId) continue;
    if (chest == weeklyQuestRewardDatas.size()) break;
    WeeklyQuestRewardData& reward = weeklyQuestRewardDatas[chest++];
    // The stars and the items are replaced; the chest's other fields, such as its name, stay.
    reward.requiredStars = row.progressRequired;
    reward.inGameItemList = row.ToInGameItemList();
  }
}

}  // namespace velmora
