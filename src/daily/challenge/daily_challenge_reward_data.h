#pragma once

// The month's rewards of the daily challenge: what each day of the calendar pays when it is won, and the pass, whose
// milestones open at so many medals.

#include "schedule/live_ops_reward.h"

namespace velmora {

struct TableDeclaration;

/// The source of its rewards.
inline constexpr char DAILY_CHALLENGE_REWARD_SOURCE[] = "DailyChallengeReward";

/// The event's name in analytics and as a reward source, and its id in analytics.
inline constexpr char DAILY_CHALLENGE_NAME[] = "Daily Challenge";
inline constexpr int DAILY_CHALLENGE_ID = 7;

/// A row of the table "daily_challenge_rewards". Its `id` says which list it belongs to.
struct RemoteDailyChallengeReward : RemoteEconomyData {
  static constexpr int kPassGroup = 0;
  static constexpr int kDayGroup = 1;

  int milestonesID = 0;
  /// Medals for a pass milestone, the day index (0 for the 1st) for a day.
  int collectCondition = 0;

  /// The list it names, or none.
  std::optional<int> Group() const;
  LiveOpsReward ToDailyChallengeReward() const;

  STORED_FIELDS_AFTER(RemoteEconomyData, milestonesID, collectCondition)
  FIELD_LIMITS_AFTER(RemoteEconomyData, {"milestonesID", Limits::Count()}, {"collectCondition", Limits::Count()})
};

class DailyChallengeRewardData {
 public:
  /// The longest month.
  static constexpr int kMaxDays = 31;

  /// Loads the shipped table.
  DailyChallengeRewardData();
  static DailyChallengeRewardData& Get();

  /// The pass's milestones, in the table's order, which rises by medals.
  std::vector<LiveOpsReward> liveOpsReward;
  /// One reward for each day of a month at most, by its collectCondition.
  std::vector<LiveOpsReward> dayRewardList;

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  /// Each list takes the rows of its group, resized to them; a group that the table lacks leaves its list alone.
  void UpdateFromJson(std::string_view json);
  /// Throws, naming the row, when a day lies outside 0 to 30 or comes twice, or the pass's medals do not rise.
  void Check() const;

  /// The reward of a day, if the table has one.
  const LiveOpsReward* DayReward(int dayIndex) const;
  /// The pass's thresholds, lowest first.
  std::vector<int> Thresholds() const;
  int MilestoneCount() const { return int(liveOpsReward.size()); }
};

}  // namespace velmora
