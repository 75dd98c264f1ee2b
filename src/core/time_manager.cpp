#include "core/time_manager.h"

#include "core/user.h"

namespace velmora {

Routine TimeManager::CoTick() {
  while (true) {
    co_await RealSeconds(1);
    onASecondPassedOnForeground();
    ++User::data->total_play_time;
  }
}

}  // namespace velmora
