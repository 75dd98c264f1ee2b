#pragma once

#include "core/singleton.h"

namespace velmora {

/// Single and repeated pulses of the vibrator.
class HapticManager : public Singleton<HapticManager> {
 public:
  static void Vibrate();
  /// The only pulse that ignores the player's haptics switch.
  static void VibrateWeak();
  /// A pulse after each period of game time: `maxCount` of them, or with 0 until VibrateStop.
  static void VibrateRepeat(float period = 0.1f, int maxCount = 0);
  static void VibrateStop();

 private:
  enum class VibrateType { Default, RepeatLimit, RepeatUnlimit };

  void OnUpdate() override;
  void StartVibrateRepeat(float period, int maxCount);

  VibrateType m_VibrateType = VibrateType::Default;
  float m_Period = 0;
  float m_Time = 0;
  int m_Count = 0;
  int m_MaxCount = 0;
};

}  // namespace velmora
