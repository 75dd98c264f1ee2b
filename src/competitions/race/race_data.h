#pragma once

#include "config/items/in_game_item.h"

namespace velmora {

struct TableDeclaration;

/// The event's name in analytics and as a reward source, and its id in analytics.
inline constexpr char RACING_NAME[] = "Roast Rush";
inline constexpr int RACING_ID = 1;

/// A rider's profile: how long it pauses between attempts, as a factor of the race's hours, and how often an attempt
/// takes it one level on.
struct RacingBotData {
  int groupId = 0;
  int cdTimeMin = 1;
  int cdTimeMax = 1;
  /// Percent.
  int winRate = 0;

  STORED_FIELDS(groupId, cdTimeMin, cdTimeMax, winRate)
};

/// How many riders a race draws from one group of profiles.
struct RacingBotGroup {
  int groupId = 0;
  int count = 0;

  STORED_FIELDS(groupId, count)
};

inline constexpr int kRacePrizes = 3;
inline constexpr int kRaceRiders = 4;
/// The player and the riders.
inline constexpr int kRaceTracks = kRaceRiders + 1;

/// One race of the series.
struct LiveOpsRacingEvent {
  /// Levels to win.
  int level_pass = 0;
  int hours_time = 0;
  /// In their order of drawing.
  std::vector<RacingBotGroup> botDataGroups;
  /// Places 1, 2 and 3. The name is the grant's source.
  std::vector<InGameItemData> racingReward;

  STORED_FIELDS(level_pass, hours_time, botDataGroups, racingReward)
};

/// What LiveOpsRacingData ships with, in data/.
struct RacingContent {
  /// Places 1 to 5.
  std::vector<std::string> top3RankImg;
  /// The player rides the first.
  std::vector<std::string> raceMotors;
  std::vector<LiveOpsRacingEvent> racingEvent;
  std::vector<RacingBotData> botDataList;

  STORED_FIELDS(top3RankImg, raceMotors, racingEvent, botDataList)
};

/// Roast Rush: the races that follow one another, their riders and prizes. The shipped races are data/race.json, and
/// the table "race_data" sets their lengths and prizes.
class LiveOpsRacingData : public RacingContent {
 public:
  LiveOpsRacingData();
  static LiveOpsRacingData& Get();

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  /// The table "race_data": its k-th race id writes race k.
  void UpdateFromJson(std::string_view json);
  /// Throws std::runtime_error for races that riders could not run.
  void Check() const;
  void UpdateUnlockedLevelFromJson(int level) const;

  /// The race that the record points at, or the last one.
  const LiveOpsRacingEvent& Race(int raceId) const;
  Picture RankPicture(int place) const;
  Picture Motor(int motorId) const;
};

/// A finishing place, "1st" or "4th", as the player's language writes it.
std::string RacePlaceText(int place);

}  // namespace velmora
