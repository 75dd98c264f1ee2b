/*
 * Offers the way to the system's settings and reacts when the player comes back. The popup opened
 * by a tap leads to OpenSystemSettings, which sets m_Requesting; the next gain of focus starts the
 * permission check, which either turns the switch on and hides the row or says that notifications
 * are still off.
 */
#include "home/settings/base_notification_setting.h"

#include "core/user.h"
#include "platform/notification_service.h"
#include "ui/popups/popup_controller.h"

namespace velmora {
namespace {

// Time to see the switch go on.
constexpr float kHideDelay = 0.5f;

}  // namespace

void BaseNotificationSetting::OnStart() {
  node.SetActive(User::data->hasReceivedTurnOnNotiRefill && !NotificationService::Get().IsPermitted());
}

void BaseNotificationSetting::OnTap() {
  PopupController::Open(LocalizedKey::TITLE_ENABLE_NOTIFY, LocalizedKey::MESSAGE_DIRECT_TO_SETTINGS,
                        Bind(&BaseNotificationSetting::OpenSystemSettings));
}

void BaseNotificationSetting::OpenSystemSettings() {
  m_Requesting = true;
  NotificationService::Get().OpenSettings();
}

void BaseNotificationSetting::OnFocus(bool focused) {
  // Losing focus leaves the flag set, because focused is tested first. The exchange clears it, so
  // one visit leads to one check.
  if (focused && std::exchange(m_Requesting, false)) StartTask(CheckNotificationPermission());
}

Routine BaseNotificationSetting::CheckNotificationPermission() {
  Completion<PermissionStatus> answered;
  NotificationService::Get().RequestPermission(answered);
  const PermissionStatus status = co_await answered;
  Log::Info("Current permission result: {}", EnumName(status));
  if (status != PermissionStatus::Granted) {
    PopupController::Open(LocalizedKey::OOPS_EXCLAMATION, LocalizedKey::MESSAGE_NO_NOTIFICATION);
    co_return;
  }
  m_NotificationToggle->SetOn(true);
  co_await Seconds(kHideDelay);
  node.SetActive(false);
}

}  // namespace velmora
