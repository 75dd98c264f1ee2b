#pragma once

namespace velmora {

/// How long a video doubles the rewards of won levels, in seconds.
inline constexpr int kDoubleRewardTime = 600;

/// Starts the time afresh, and saves.
void ActivateDoubleReward();
/// Ends it once the clock is outside it, on either side. Each second: the next save keeps it, and the dates that it
/// reads are kept already.
void ResetTimeDoubleReward();
/// What a level's reward is multiplied by now.
int RewardFactor();

}  // namespace velmora
