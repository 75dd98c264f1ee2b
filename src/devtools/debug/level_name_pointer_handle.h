#pragma once

#include "core/prelude.h"

namespace velmora {

/// Opens the debug screen from the level label: a long press, a release, a quick second press and a second long one.
/// The pattern is hard to hit by chance; once it has worked it becomes short for the rest of the run.
class LevelNamePointerHandle : public Component {
 public:
  enum class State { Default, Pressing_1, Waiting_2, Pressing_2 };

  static constexpr float SHOW_DEBUG_TIME = 5.0f;
  static constexpr float INTERVAL_MAX = 1.0f;
  static constexpr float SHOW_DEBUG_TIME_FAST = 0.2f;
  static constexpr float INTERVAL_MAX_FAST = 3.0f;

  // For the process: the shorter times stay once the screen has opened.
  static inline float showDebugTime = SHOW_DEBUG_TIME;
  static inline float intervalMax = INTERVAL_MAX;

  void OnPointerDown();
  void OnPointerUp();
  State CurrentState() const { return m_State; }

 private:
  void OnWake() override;

  State m_State = State::Default;
  double m_Time = 0;
};

}  // namespace velmora
