#pragma once

namespace velmora {

/// How long a video doubles the rewards of won levels, in seconds.
inline constexpr int kDoubleRewardTime = 600;

/// Starts the time afresh. It does not save.
void ActivateDoubleReward();
/// Ends it once the clock is outside it, on either side.
void ResetTimeDoubleReward();
/// What a level's reward is multiplied by now.
int RewardFactor();

}  // namespace velmora
