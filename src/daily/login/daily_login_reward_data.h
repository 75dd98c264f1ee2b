#pragma once

// The weeks of the daily login: seven rewards each, one for each day that the player comes back. Week 0 is also the
// week of any number that the table lacks.

#include <map>

#include "config/items/in_game_item.h"

namespace velmora {

struct TableDeclaration;

/// The level from which the daily login is offered. The remote event schedule may move it; it is never saved.
inline int LEVEL_UNLOCK_DAILY_LOGIN = 3;

/// The source of its rewards.
inline constexpr char DAILY_LOGIN_REWARD_SOURCE[] = "DailyLogin Reward";

enum class DailyLoginItemState { Claimed, Claimable, NotClaimable };

/// One day of a week.
class DailyLoginItemData : public InGameItemData {
 public:
  /// From 1 to 7.
  int day = 1;

  bool received() const;
  bool claimable() const;
  DailyLoginItemState State() const;
  /// Grants the day, marked as received in the same save; nothing unless it is claimable.
  void ConsumeInGameItem(const std::string& sourceCategory) const override;
};

struct DailyLoginWeekData {
  std::vector<DailyLoginItemData> weekLoginItemDatas;

  bool HasUnclaimedReward() const;
};

/// A row of the table "daily_login_rewards".
struct RemoteDailyLoginItemData : RemoteEconomyData {
  int weekId = 0;
  int day = 0;
  std::string name;

  DailyLoginItemData ToDailyLoginItemData() const;

  STORED_FIELDS_AFTER(RemoteEconomyData, weekId, day, name)
  FIELD_LIMITS_AFTER(RemoteEconomyData, {"weekId", Limits::Count()}, {"day", Limits::Count()})
};

class DailyLoginRewardData {
 public:
  static constexpr int kDaysInWeek = 7;

  /// Loads the shipped table.
  DailyLoginRewardData();
  static DailyLoginRewardData& Get();

  std::map<int, DailyLoginWeekData> weekRewardDictionary;

  const DailyLoginWeekData& GetDailyLoginWeekData(int week) const;
  /// What its table's rows must be.
  static TableDeclaration Declaration();
  /// Rebuilds the weeks, in the table's order.
  void UpdateFromJson(std::string_view json);
  /// Throws, naming the week, when week 0 is missing or a week lacks its seven days in order.
  void Check() const;
};

}  // namespace velmora
