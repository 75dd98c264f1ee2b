/*
 * Asks about notifications and passes one callback on for both answers. Build leaves the message
 * and the badge empty, and Init fills them once the popup exists. Only a yes starts the permission
 * request.
 */
#include "economy/lives/popup_notification_controller.h"

#include "core/localizes.h"
#include "economy/lives/heart_manager.h"
#include "services/notifications/game_notifications_manager.h"
#include "ui/kit/kit.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void PopupNotificationController::Open(const Callback& onAnswer) {
  ScreenManager::Add<PopupNotificationController>({}, [onAnswer](PopupNotificationController& popup) {
    popup.Init({.title = Localizes::Get(LocalizedKey::TITLE_NOTIFICATIONS),
                .message = Localizes::Get(LocalizedKey::MESSAGE_NOTIFICATIONS),
                .onOk = onAnswer,
                .onCancel = onAnswer});
  });
}

void PopupNotificationController::Build(Node& root) {
  const kit::Popup popup(root, {}, &PopupNotificationController::CancelButtonTap, {.ribbon = kit::Tone::Video});
  m_TitlePlate = popup.ribbon->node;
  m_Title = popup.ribbon->Caption();

  const kit::Box well = popup.Well();
  kit::Sway(well.At(-40, 6).Hero("icons/bell", 210), 9, 1.1f);
  const kit::Box gift = well.At(100, -54).Icon("icons/heart", 150).node;
  m_NumOfHeartText = gift.At(0, 6).Sized(110, 80).Label({}, kit::Outlined(56));
  kit::Pulse(gift);

  m_Message = popup.Label({});
  popup.MainButton(LocalizedKey::OK, &PopupNotificationController::OkButtonTap);
}

void PopupNotificationController::Init(PopupData data) {
  // The data is moved away here, so nothing below may read it.
  MessagePopupController::Init(std::move(data));
  // The lives popup asks this only when no life is left, so the gain equals the full maximum.
  m_NumOfHeartText->SetText(fmt::format("+{}", HeartManager::HeartMax()));
}

void PopupNotificationController::OkButtonTap() {
  // Runs on the application, so it does not depend on this popup staying open. It is not awaited:
  // the refill is given whatever the player grants.
  App().StartTask(GameNotificationsManager::RequestPermission());
  MessagePopupController::OkButtonTap();
}

}  // namespace velmora
