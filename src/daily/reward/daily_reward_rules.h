#pragma once

// The daily reward's rules on the record: the reward day, the timed gift's wait across closings and time away, and
// the count that the home button shows.

#include "daily/reward/daily_rv_reward_data.h"

namespace velmora {

/// The level from which the daily reward is offered. The remote event schedule may move it; it is never saved.
inline int LEVEL_UNLOCK_DAILY_REWARD = 3;

/// The event's name in analytics and as a reward source.
inline constexpr char DAILY_REWARD_NAME[] = "Daily Reward";

/// The source of a gift's grant, with its index.
inline constexpr char REWARD_SOURCE[] = "Daily Reward: {0}";
/// The badge of a new day that the popup has not opened yet, whatever the list holds.
inline constexpr int kNewDayBadge = 5;

/// The date has moved past the current reward day.
bool IsNewRewardDay();
/// Restarts the chain and lets the timed gift be collected at once, and saves.
void ResetRewardDay();
/// Whole seconds since the wait was last stored; a clock set back gives fewer, or below 0.
int SecondsSinceLastStored();
/// The timed gift's wait as stored, less the time since.
int StoredTimeRemain();
/// Keeps the timed gift's wait for the next opening, and saves.
void StoreTimeRemain(int seconds);
/// What the cell shows and pays: outside the card season a pack is paid as coins.
DailyRVRewardItem Shown(const DailyRVRewardItem& reward);
/// Video gifts not yet claimed today, if one can be watched, and 1 more when the timed gift is ready.
int BadgeCount(int timeRemain);

/// Pays the timed gift and starts its wait, in one save, then flies it from `origin`.
void CollectTimedReward(const DailyRVRewardItem& reward, const NodeRef& origin);
/// Pays the next video gift, counted in the same save, then flies it from `origin`.
void CollectVideoReward(const DailyRVRewardItem& reward, const NodeRef& origin);
/// The daily reward has greeted the player on reaching it; true the first time only. Saves.
bool MarkDailyRewardGreeted();

}  // namespace velmora
