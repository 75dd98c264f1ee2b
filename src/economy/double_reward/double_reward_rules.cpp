/*
 * Keeps the doubling in the user record as a flag with a start and an end time. RewardFactor reads
 * the flag alone, so ResetTimeDoubleReward has to be called regularly to clear it.
 */
#include "economy/double_reward/double_reward_rules.h"

#include "core/user.h"

namespace velmora {

void ActivateDoubleReward() {
  UserData& record = *User::data;
  record.is_in_double_reward_time = true;
  record.last_joined_time_double_reward_startedtime = Clock::Now();
  record.last_joined_time_double_reward_endedtime =
      record.last_joined_time_double_reward_startedtime.AddSeconds(kDoubleRewardTime);
  User::Save();
}

void ResetTimeDoubleReward() {
  UserData& record = *User::data;
  const DateTime now = Clock::Now();
  // Both ends belong to the window: started at 12:00:00, it still holds at 12:10:00 and ends after
  // that.
  if (now > record.last_joined_time_double_reward_endedtime ||
      now < record.last_joined_time_double_reward_startedtime) {
    record.is_in_double_reward_time = false;
  }
}

int RewardFactor() { return User::data->is_in_double_reward_time ? 2 : 1; }

}  // namespace velmora
