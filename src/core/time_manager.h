#pragma once

#include <functional>

#include "core/singleton.h"

namespace velmora {

/// Ticks once in each real second that the game spends in the foreground, and counts the play time.
class TimeManager : public Singleton<TimeManager> {
 public:
  /// `TimeManager::onASecondPassedOnForeground.Add(this, &Timer::OnTick)`. Ticks missed in the background are not made
  /// up.
  static inline Signal<> onASecondPassedOnForeground;

  /// What turns with the clock, given once by its feature's templates file under a name of its own (giving it again
  /// replaces it): `atStart` runs as the time manager starts, and `everySecond` ticks before every listener that
  /// subscribes later. Either may be empty.
  static void AddClockWork(std::string name, std::function<void()> atStart, std::function<void()> everySecond);

 private:
  void OnStart() override;
  Routine CoTick();
};

}  // namespace velmora
