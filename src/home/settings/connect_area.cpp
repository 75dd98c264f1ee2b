/*
 * Signs the player in to or out of the cloud save and shows the button and message that fit the
 * state. Both routines raise the loading overlay, wait for the service and end in CoConclude,
 * which lowers it and then either reports a failure or keeps the new state.
 */
#include "home/settings/connect_area.h"

#include "core/user.h"
#include "home/settings/settings_rules.h"
#include "services/cloud/save_game_service.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// Keeps the overlay from flashing when the answer is quick.
constexpr float kOverlayLinger = 1;

}  // namespace

void ConnectArea::OnStart() { SetupButton(User::data->IsConnected); }

void ConnectArea::SetupButton(bool isConnected) {
  m_ConnectButton->SetActive(!isConnected);
  m_ConnectMessage->SetActive(!isConnected);
  m_DisconnectButton->SetActive(isConnected);
  m_ConnectedMessage->SetActive(isConnected);
}

void ConnectArea::Connect() { App().StartTask(ConnectAsync(this)); }

void ConnectArea::Disconnect() { App().StartTask(DisconnectAsync(this)); }

Routine ConnectArea::ConnectAsync(Handle<ConnectArea> area) {
  ScreenManager::Loading(true);
  // A missing answer becomes a default CloudResult, so the routine still reaches CoConclude and
  // the overlay goes.
  const CloudResult result = (co_await SaveGameService::ManuallySignInForSaveGameAsync()).value_or(CloudResult{});
  SaveGameService::SendAnalyticsEvent(result.success, "SignIn", result.message);
  co_await CoConclude(area, result.success, true);
}

Routine ConnectArea::DisconnectAsync(Handle<ConnectArea> area) {
  ScreenManager::Loading(true);
  const bool success = (co_await SaveGameService::SignOutForSaveGameAsync()).value_or(false);
  co_await CoConclude(area, success, false);
}

Routine ConnectArea::CoConclude(Handle<ConnectArea> area, bool success, bool connects) {
  co_await Seconds(kOverlayLinger);
  // Comes before the branch, so that success and failure both lower the overlay.
  ScreenManager::Loading(false);
  if (!success) {
    PopupController::Open(LocalizedKey::TITLE_SOMETHING_WENT_WRONG, LocalizedKey::MESSAGE_SOMETHING_WENT_WRONG);
    co_return;
  }
  KeepCloudConnection(connects);
  // The screen may have closed during the waits. The connection has been kept by then, so only the
  // buttons are skipped.
  if (area) area->SetupButton(connects);
}

}  // namespace velmora
