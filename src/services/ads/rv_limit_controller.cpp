/*
 * Counts remainSeconds down in the popup and closes it at the end.
 */
#include "services/ads/rv_limit_controller.h"

#include "ui/screens/screen_manager.h"

namespace velmora {

void RvLimitController::OnKeyBack() {
  // A press and the end of the countdown can both come here, and only the first may close the
  // screen.
  if (!std::exchange(m_Closing, true)) ScreenManager::Close(*this);
}

void RvLimitController::OnStart() {
  m_Countdown.Start(*this, kit::SecondsFromNow(remainSeconds), *m_TimeText,
                    {.onEnd = Bind(&RvLimitController::OnKeyBack)});
}

}  // namespace velmora
