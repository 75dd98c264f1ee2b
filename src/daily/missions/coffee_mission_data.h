#pragma once

// The coffee missions' tables: the master list of missions that a window draws from, and the chests' rewards.

#include "config/items/in_game_item.h"
#include "core/user_data_types.h"

namespace velmora {

struct TableDeclaration;

/// The source of its rewards.
inline constexpr char COFFEE_MISSION_REWARD_SOURCE[] = "CoffeeMission Reward";

/// One mission of the master list. Its key is also the id of its row's and its toast's text.
struct CoffeeSingleMissionData {
  /// One task, a threshold of the mission's single counter.
  struct SingleQuest {
    int id = 0;
    int amount = 0;

    STORED_FIELDS(id, amount)
  };

  /// What it counts, as the reports name it: "COLLECT_CUP", "USE_BOOSTER", ...
  std::string action;
  /// With "{0}" for the task's amount; the task's name in analytics.
  std::string description;
  /// The text, with "{0}" for the amount, of the bubble over a task that cannot be claimed yet.
  std::string detail_description_key;
  /// Its picture, under missions/.
  std::string icon;
  /// Its group, 1 to 4: a window draws one mission of each.
  int type = 0;
  /// A report counts only if it carries exactly this; none counts only reports without one.
  std::optional<std::string> condition;
  std::string reset_condition;
  /// One task per stage, in stage order, with rising amounts.
  std::vector<SingleQuest> questList;

  /// The last task's amount, where the counter stops.
  int Total() const { return questList.empty() ? 0 : questList.back().amount; }
  /// The amount of task `stage`; nothing past the list.
  std::optional<int> AmountOf(int stage) const;

  STORED_FIELDS(action, description, detail_description_key, icon, type, condition, reset_condition, questList)
};

/// The master list in the order of its text, which is the order in which a window draws.
using CoffeeMissionMaster = ByNameInOrder<CoffeeSingleMissionData>;

/// Throws std::runtime_error naming the mission whose tasks do not rise, or that has fewer than `stages` of them.
void CheckMissionMaster(const CoffeeMissionMaster& master, int stages);

/// A chest's reward. Its name is the source of its grants and the milestone's name in analytics.
class MissionStageRewardData : public InGameItemData {};

/// A row of the table "coffee_mission_rewards".
struct RemoteMissionStageRewardData : RemoteEconomyData {
  int eventId = 0;
  int checkPoint = 0;

  /// Named "CoffeeMission Reward" and its check point.
  MissionStageRewardData ToMissionStageRewardData() const;

  STORED_FIELDS_AFTER(RemoteEconomyData, eventId, checkPoint)
  FIELD_LIMITS_AFTER(RemoteEconomyData, {"eventId", Limits::Count()}, {"checkPoint", Limits::Count()})
};

/// The chests of a window: one per stage, then the grand chest. Their number fixes the number of stages.
class CoffeeMissionData {
 public:
  /// The shipped table.
  CoffeeMissionData();
  static CoffeeMissionData& Get();

  std::vector<MissionStageRewardData> rewardData;

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  /// Rows with one event id replace the chests in order, from the first; a later id overwrites an earlier one where
  /// both have rows. Throws for a row past the chests, which the table may not add.
  void UpdateFromJson(std::string_view json);
  /// Throws unless there are a stage chest and the grand chest at least.
  void Check() const;
  /// The chests before the grand chest.
  int StageCount() const { return std::max(0, int(rewardData.size()) - 1); }
};

}  // namespace velmora
