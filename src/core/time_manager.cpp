#include "core/time_manager.h"

#include "config/registry/so_manager.h"
#include "core/user.h"
#include "daily/login/daily_login_reward_data.h"
#include "economy/double_reward/double_reward.h"

namespace velmora {

void TimeManager::OnStart() {
  if (SOManager::instance) SetupDailyLogin();
  StartRoutine(CoTick());
}

Routine TimeManager::CoTick() {
  onASecondPassedOnForeground.Add(this, ResetTimeDoubleReward);
  while (true) {
    co_await RealSeconds(1);
    onASecondPassedOnForeground();
    ++User::data->total_play_time;
  }
}

}  // namespace velmora
