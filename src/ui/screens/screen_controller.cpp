/*
 * Tells the ScreenManager that a screen is going, once its handle is set.
 */
#include "ui/screens/screen_controller.h"

#include "ui/screens/screen_manager.h"

namespace velmora {

void ScreenController::OnDestroy() {
  if (screen) ScreenManager::Instance().OnScreenDestroyed(*this);
}

}  // namespace velmora
