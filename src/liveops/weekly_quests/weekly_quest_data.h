#pragma once

// The three chests of the weekly quests, which the stars of the week's finished quests open.

#include "config/items/in_game_item.h"

namespace velmora {

/// One chest: what it pays, and the stars of the week that open it.
struct WeeklyQuestRewardData : InGameItemData {
  int requiredStars = 0;

  STORED_FIELDS_AFTER(InGameItemData, requiredStars)
};

/// A remote row of a chest.
struct RemoteWeeklyQuestRewardData : RemoteEconomyData {
  int weekId = 0;
  int progressRequired = 0;

  STORED_FIELDS_AFTER(RemoteEconomyData, weekId, progressRequired)
  FIELD_LIMITS_AFTER(RemoteEconomyData, {"weekId", Limits::Count()}, {"progressRequired", Limits::Count()})
};

/// The chests in order, from data/weekly_quest_chests.json.
class WeeklyQuestListData {
 public:
  WeeklyQuestListData();
  static WeeklyQuestListData& Get();

  std::vector<WeeklyQuestRewardData> weeklyQuestRewardDatas;

  /// Replaces the chests, in order, with the rows of the first week that the rows name. Rows beyond the chests are
  /// ignored, and chests beyond the rows stay.
  void UpdateFromJson(std::string_view json);
};

}  // namespace velmora
