/*
 * Pulses the vibrator, either at once or repeatedly from OnUpdate. VibrateRepeat arms the shared
 * instance, and OnUpdate then adds up time until a pulse is due. The repeat ends when
 * m_VibrateType returns to Default, at the last counted pulse or through VibrateStop.
 */
#include "core/haptic_manager.h"

#include "core/user_settings.h"
#include "platform/vibrator.h"

namespace velmora {
namespace {

constexpr std::chrono::milliseconds kShortPulse(35);
constexpr std::chrono::milliseconds kWeakPulse(20);

}  // namespace

void HapticManager::Vibrate() {
  if (UserSettings::data->IsOnHaptic) Vibrator::Pulse(kShortPulse);
}

void HapticManager::VibrateWeak() { Vibrator::Pulse(kWeakPulse); }

void HapticManager::VibrateRepeat(float period, int maxCount) {
  if (UserSettings::data->IsOnHaptic && instance && maxCount >= 0) instance->StartVibrateRepeat(period, maxCount);
}

void HapticManager::VibrateStop() {
  if (instance) instance->m_VibrateType = VibrateType::Default;
}

void HapticManager::StartVibrateRepeat(float period, int maxCount) {
  m_VibrateType = maxCount > 0 ? VibrateType::RepeatLimit : VibrateType::RepeatUnlimit;
  m_Period = period;
  m_Time = 0;
  m_Count = 0;
  m_MaxCount = maxCount;
}

void HapticManager::OnUpdate() {
  if (m_VibrateType == VibrateType::Default) return;
  m_Time += Time::Delta();
  if (m_Time < m_Period) return;
  // Starting again from zero drops the overshoot, so an update gives at most one pulse: with a
  // period of 0.1, a step of 0.35 pulses once, not three times.
  m_Time = 0;
  Vibrator::Pulse(kShortPulse);
  if (m_VibrateType == VibrateType::RepeatLimit && ++m_Count >= m_MaxCount) m_VibrateType = VibrateType::Default;
}

}  // namespace velmora
