#include "core/time_manager.h"

#include "core/user.h"
#include "economy/double_reward/double_reward.h"

namespace velmora {

Routine TimeManager::CoTick() {
  onASecondPassedOnForeground.Add(this, ResetTimeDoubleReward);
  while (true) {
    co_await RealSeconds(1);
    onASecondPassedOnForeground();
    ++User::data->total_play_time;
  }
}

}  // namespace velmora
