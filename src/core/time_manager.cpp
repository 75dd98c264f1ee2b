/*
 * Runs the registered clock work and the one-second tick. OnStart calls each start function and
 * then begins the routine that subscribes the ticking ones and loops. Both go through the list
 * once, so work has to be registered before the manager starts.
 */
#include "core/time_manager.h"

#include "core/registry_list.h"
#include "core/user.h"

namespace velmora {
namespace {

struct ClockWork {
  std::string name;
  std::function<void()> atStart;
  std::function<void()> everySecond;
};

// A static inside the function exists from the first call on, even if that comes during static
// initialization.
std::vector<ClockWork>& ClockWorks() {
  static std::vector<ClockWork> works;
  return works;
}

}  // namespace

void TimeManager::AddClockWork(std::string name, std::function<void()> atStart, std::function<void()> everySecond) {
  Enlist(ClockWorks(), ClockWork{std::move(name), std::move(atStart), std::move(everySecond)}, &ClockWork::name);
}

void TimeManager::OnStart() {
  for (const ClockWork& work : ClockWorks()) {
    if (work.atStart) work.atStart();
  }
  StartRoutine(CoTick());
}

Routine TimeManager::CoTick() {
  for (const ClockWork& work : ClockWorks()) {
    if (work.everySecond) onASecondPassedOnForeground.Add(this, work.everySecond);
  }
  while (true) {
    co_await RealSeconds(1);
    onASecondPassedOnForeground();
    ++User::data->total_play_time;
  }
}

}  // namespace velmora
