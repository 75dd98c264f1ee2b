#include "core/time_manager.h"

#include "core/user.h"

namespace velmora {
namespace {

struct ClockWork {
  std::string name;
  std::function<void()> atStart;
  std::function<void()> everySecond;
};

std::vector<ClockWork>& ClockWorks() {
  static std::vector<ClockWork> works;
  return works;
}

}  // namespace

void TimeManager::AddClockWork(std::string name, std::function<void()> atStart, std::function<void()> everySecond) {
  auto& works = ClockWorks();
  ClockWork work{std::move(name), std::move(atStart), std::move(everySecond)};
  const auto same = std::ranges::find(works, work.name, &ClockWork::name);
  if (same == works.end()) {
    works.push_back(std::move(work));
  } else {
    *same = std::move(work);
  }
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
