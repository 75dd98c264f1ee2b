#pragma once

#include "competitions/race/race_data.h"

namespace velmora {

struct TableDeclaration;

/// The currency of its analytics, and the file of its rivals.
inline constexpr char BARISTA_CUP_CURRENCY[] = "barista_cup";
inline constexpr char BARISTA_CUP_FILE[] = "BaristaCupData.db";

/// The event's name in analytics and as a reward source, and its id in analytics.
inline constexpr char BARISTA_CUP_NAME[] = "Barista Cup";
inline constexpr int BARISTA_CUP_ID = 11;

/// A barista's profile: its pauses in seconds, its chance of a cup, its first cups and its hours a day.
struct BaristaCupBotData {
  int groupId = 0;
  int cdTimeMin = 1;
  int cdTimeMax = 1;
  /// Percent.
  int winRate = 0;
  int startCupMin = 0;
  int startCupMax = 0;
  int TimeActivePerDay = 1;

  STORED_FIELDS(groupId, cdTimeMin, cdTimeMax, winRate, startCupMin, startCupMax, TimeActivePerDay)
};

inline constexpr int kBaristaBots = 49;
inline constexpr int kBaristaPrizes = 4;
/// Places 4 to 10 share the last prize.
inline constexpr int kLastPrizedPlace = 10;

/// What LiveOpsBaristaCupData ships with, in data/.
struct BaristaCupContent {
  /// Places 1, 2 and 3.
  std::vector<std::string> giftBoxes;
  std::vector<RacingBotGroup> botDataGroups;
  /// Places 1, 2, 3, and 4 to 10.
  std::vector<InGameItemData> baristaReward;
  std::vector<BaristaCupBotData> botDataList;

  STORED_FIELDS(giftBoxes, botDataGroups, baristaReward, botDataList)
};

/// The barista cup: 49 simulated baristas and the prizes of the first ten places. The shipped values are
/// data/barista_cup.json, and the table "barista_cup_rewards" sets the prizes, groups and profiles.
class LiveOpsBaristaCupData : public BaristaCupContent {
 public:
  LiveOpsBaristaCupData();
  static LiveOpsBaristaCupData& Get();

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  void UpdateFromJson(std::string_view json);
  void Check() const;
  void UpdateUnlockedLevelFromJson(int level) const;

  /// The prize of a place from 1, if it has one.
  const InGameItemData* PrizeOf(int place) const;
};

}  // namespace velmora
