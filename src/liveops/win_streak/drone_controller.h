#pragma once

#include "core/prelude.h"

namespace velmora {

/// The drones beside the tower's bar: one for each drone life left. They fall away one by one as losses take them,
/// and all three come back when a floor is reached or the last one is lost.
class DroneController : public Component {
 public:
  static constexpr std::string_view ONE_DRONE_IDLE = "1DroneIdle";
  static constexpr std::string_view TWO_DRONE_IDLE = "2DroneIdle";
  static constexpr std::string_view THREE_DRONE_IDLE = "3DroneIdle";
  static constexpr std::string_view DRONE_FALLING_TO_2 = "Drone3to2";
  static constexpr std::string_view DRONE_FALLING_TO_1 = "Drone2to1";
  static constexpr std::string_view DRONE_REFILL = "Drone1to3";

  void Build(Node& root);

  void PlayAnimIdle(int currentValue);
  /// Answers how long the fall takes.
  float PlayAnimFalling(int preValue, int currentValue, bool checkIncreaProgress);
  float PlayAnimReFillLives(int preValue, int currentValue, bool checkIncreaProgress);
  static bool checkHasFallingAnim(int preValue, int currentValue, bool checkIncreaProgress);
  float GetAnimationClipLength(std::string_view name) const;
  Node& DroneRect() const { return node; }

 private:
  Routine CoPlay(std::vector<std::string> clips);

  Handle<ClipPlayer> m_Animator;
  RoutineHandle m_Playing;
};

}  // namespace velmora
