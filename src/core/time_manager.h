#pragma once

#include "core/singleton.h"

namespace velmora {

/// Ticks once in each real second that the game spends in the foreground, and counts the play time.
class TimeManager : public Singleton<TimeManager> {
 public:
  /// `TimeManager::onASecondPassedOnForeground.Add(this, &Timer::OnTick)`. Ticks missed in the background are not made
  /// up.
  static inline Signal<> onASecondPassedOnForeground;

 private:
  void OnStart() override;
  Routine CoTick();
};

}  // namespace velmora
