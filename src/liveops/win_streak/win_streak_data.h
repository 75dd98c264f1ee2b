#pragma once

// The win streak: while a run is open, every won level lifts the player a floor up a tower of rewards, and three
// drones keep a loss from dropping the streak.

#include "core/user_data_types.h"
#include "schedule/live_ops_reward.h"

namespace velmora {

struct TableDeclaration;

/// The currency of its analytics, and the source of its rewards.
inline constexpr char WIN_STREAK_CURRENCY[] = "winning_Level_streak";
inline constexpr char WIN_STREAK_REWARD_SOURCE[] = "WinStreakReward Reward";

/// The event's name in analytics and as a reward source.
inline constexpr char WIN_STREAK_NAME[] = "WinStreak";

/// The streak of the highest floor that a tower may have.
inline constexpr int kHighestFloor = 500;

/// A row of the table "win_streak_rewards", and of the packaged towers.
struct RemoteLiveOpsWinStreakReward : RemoteEconomyData {
  int eventId = 0;
  /// The streak at which the floor is reached.
  int collectCondition = 0;
  /// The floor's number in its reward's name.
  int checkPoint = 0;

  LiveOpsReward ToLiveOpsWinStreakReward() const;

  STORED_FIELDS_AFTER(RemoteEconomyData, eventId, collectCondition, checkPoint)
  // The tower has a floor for every win up to its top.
  FIELD_LIMITS_AFTER(RemoteEconomyData, {"eventId", Limits::Count()}, {"collectCondition", Limits::UpTo(kHighestFloor)},
                     {"checkPoint", Limits::Count()})
};

/// One packaged tower.
struct LiveOpsWinStreakDataBackup {
  std::vector<RemoteLiveOpsWinStreakReward> rewardData;

  STORED_FIELDS(rewardData)
};

struct LiveOpsWinStreakEventRewardData {
  /// From the bottom floor up.
  std::vector<LiveOpsReward> liveOpsReward;
};

/// A tower of rewards: the live one, from the remote table, or a packaged one that a run keeps when the live table
/// changes its size during the run.
class LiveOpsWinStreakEventData {
 public:
  /// The shipped tower, until the tables are read.
  LiveOpsWinStreakEventData();

  LiveOpsWinStreakEventRewardData rewardData;

  /// The live tower, and the packaged tower of the size the player's run began with.
  static LiveOpsWinStreakEventData& Live();
  static LiveOpsWinStreakEventData& Backup();
  /// The tower of the player's run.
  static const LiveOpsWinStreakEventData& Active();

  int RewardCount() const { return int(rewardData.liveOpsReward.size()); }
  /// The streak of the top floor.
  int totalFloor() const;
  /// Throws, naming the floor, for a tower that the rules cannot climb: under two floors, or conditions that do not
  /// rise from 0 up.
  void Check() const;

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  void UpdateFromJson(std::string_view json);
  /// Takes the first packaged tower that fits the run: as many floors as it has keys, and tall enough for its streak.
  void UpdateBackupDataFromJson(std::string_view text);
  void UpdateBackupLiveOpsWinStreakEventData(const LiveOpsWinStreakDataBackup& backup);
};

}  // namespace velmora
