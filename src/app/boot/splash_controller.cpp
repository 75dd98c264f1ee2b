#include "app/boot/splash_controller.h"

#include "core/user.h"
#include "services/cloud/save_game_service.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

Routine SplashController::CoStart() {
  const std::optional<User::CloudReport> report = (co_await User::LoadData()).value();
  User::data->IsSignedIn = false;
  // The analytics start with the managers of "Main".
  ScreenManager::Load("Main", [report] {
    if (report) SaveGameService::SendAnalyticsEvent(report->status, report->action, report->message);
  });
}

}  // namespace velmora
