/*
 * Recognises a gesture of two long presses on its node and opens the debug screen. Presses and
 * releases drive a small state machine, and m_Time holds the moment of the last accepted event, so
 * a release measures the hold and the second press measures the pause.
 */
#include "devtools/debug/level_name_pointer_handle.h"

#include "devtools/debug/debug_controller.h"

namespace velmora {

void LevelNamePointerHandle::OnWake() {
  PointerArea& area = *node.GetOrAdd<PointerArea>();
  area.onPressed.Add(this, &LevelNamePointerHandle::OnPointerDown);
  area.onReleased.Add(this, &LevelNamePointerHandle::OnPointerUp);
}

void LevelNamePointerHandle::OnPointerDown() {
  const double now = Time::Now();
  switch (m_State) {
    case State::Default: m_State = State::Pressing_1; break;
    // A press that comes too late starts the pattern again.
    case State::Waiting_2: m_State = now - m_Time <= intervalMax ? State::Pressing_2 : State::Pressing_1; break;
    case State::Pressing_1:
    case State::Pressing_2: return;
  }
  // A repeated press during a hold returns above, so it cannot restart the timing.
  m_Time = now;
}

void LevelNamePointerHandle::OnPointerUp() {
  const double now = Time::Now();
  const bool longEnough = now - m_Time >= showDebugTime;
  switch (m_State) {
    case State::Pressing_1:
      m_State = longEnough ? State::Waiting_2 : State::Default;
      m_Time = now;
      break;
    case State::Pressing_2:
      m_State = State::Default;
      if (!longEnough) break;
      DebugController::Open();
      // From here on, two holds of 0.2 s with a pause of up to 3 s are enough.
      showDebugTime = SHOW_DEBUG_TIME_FAST;
      intervalMax = INTERVAL_MAX_FAST;
      break;
    case State::Default:
    case State::Waiting_2: break;
  }
}

}  // namespace velmora
