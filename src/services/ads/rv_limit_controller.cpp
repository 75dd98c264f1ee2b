#include "services/ads/rv_limit_controller.h"

#include "core/time_manager.h"
#include "core/time_utils.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void RvLimitController::OnEnable() {
  TimeManager::onASecondPassedOnForeground.Add(this, &RvLimitController::OnSecondPassed);
}

void RvLimitController::OnDisable() { TimeManager::onASecondPassedOnForeground.Remove(this); }

void RvLimitController::OnKeyBack() {
  if (!std::exchange(m_Closing, true)) ScreenManager::Close(*this);
}

void RvLimitController::OnSecondPassed() {
  remainSeconds = std::max(remainSeconds - 1, 0);
  if (remainSeconds == 0) OnKeyBack();
  ShowTime();
}

void RvLimitController::ShowTime() { m_TimeText->SetText(TimeUtils::FormatTime(remainSeconds)); }

}  // namespace velmora
