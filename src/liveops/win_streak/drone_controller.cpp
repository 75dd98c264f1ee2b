/*
 * Plays the idle, falling and refill clips of the drones for a change in lives. Each method stops
 * the routine in m_Playing before it starts its own clip, so two sequences never drive the
 * animator at once.
 */
#include "liveops/win_streak/drone_controller.h"

namespace velmora {

void DroneController::PlayAnimIdle(int currentValue) {
  m_Playing.Stop();
  m_Animator->Play(currentValue == 1 ? ONE_DRONE_IDLE : currentValue == 2 ? TWO_DRONE_IDLE : THREE_DRONE_IDLE);
}

// Has to match the branches of PlayAnimFalling, because the tower pauses on this answer before it
// starts the fall. Three lives before and three now count as a fall only when the streak dropped:
// all were lost and then came back.
bool DroneController::checkHasFallingAnim(int pre, int cur, bool increased) {
  return (pre == 3 && (cur == 1 || cur == 2)) || (pre == 3 && cur == 3 && !increased) || (pre == 2 && cur == 1) ||
         (pre == 2 && cur == 3 && !increased);
}

float DroneController::PlayAnimFalling(int pre, int cur, bool increased) {
  std::vector<std::string> clips;
  if (pre == 3 && cur == 2) {
    clips = {std::string(DRONE_FALLING_TO_2)};
  } else if (pre == 3 && (cur == 1 || (cur == 3 && !increased))) {
    // The second fall follows the first.
    clips = {std::string(DRONE_FALLING_TO_2), std::string(DRONE_FALLING_TO_1)};
  } else if (pre == 2 && (cur == 1 || (cur == 3 && !increased))) {
    clips = {std::string(DRONE_FALLING_TO_1)};
  }
  float length = 0;
  // Summed here because the move below empties the list.
  for (const auto& clip : clips) length += GetAnimationClipLength(clip);
  if (!clips.empty()) {
    m_Playing.Stop();
    m_Playing = StartRoutine(CoPlay(std::move(clips)));
  }
  return length;
}

float DroneController::PlayAnimReFillLives(int pre, int cur, bool increased) {
  // A refill needs a dropped streak: going from 1 to 3 with increased set plays nothing and
  // answers 0.
  if (cur != 3 || pre > 3 || increased) return 0;
  m_Playing.Stop();
  m_Playing = StartRoutine(CoPlay({std::string(DRONE_REFILL)}));
  return GetAnimationClipLength(DRONE_REFILL);
}

Routine DroneController::CoPlay(std::vector<std::string> clips) {
  for (const auto& clip : clips) {
    m_Animator->Play(clip);
    co_await Seconds(GetAnimationClipLength(clip));
  }
}

float DroneController::GetAnimationClipLength(std::string_view name) const { return m_Animator->Length(name); }

}  // namespace velmora
