/*
 * Holds scheduled notifications in memory and delivers each once its time has come. DeliverDue
 * does the work, called about once a second by a coroutine and also by the desktop's signal while
 * the window is minimised. It hands a due notification to the running game through onReceived, or
 * shows it as a desktop bubble if the game is paused. Bubbles stay in m_Tray by id, and dropping
 * one from there closes it.
 */
#include <libnotify/notify.h>

#include <map>

#include "config/const.h"
#include "engine/base/immortal.h"
#include "engine/host/clock.h"
#include "engine/host/desktop.h"
#include "engine/host/prefs.h"
#include "platform/desktop/system_dialog.h"
#include "platform/notification_service.h"
#include "platform/settings.h"

namespace velmora {
namespace {

constexpr char kAllowedKey[] = "PLATFORM_NOTIFICATIONS_ALLOWED";

// Closes the bubble before giving up the reference, so erasing or replacing a Bubble also takes it
// off the screen.
struct TakeFromTray {
  void operator()(NotifyNotification* bubble) const {
    notify_notification_close(bubble, nullptr);
    g_object_unref(bubble);
  }
};
using Bubble = std::unique_ptr<NotifyNotification, TakeFromTray>;

/// Empty on a desktop that shows no notifications.
Bubble ShowBubble(const GameNotification& notification) {
  // libnotify is started by the first bubble; if that fails, the next one tries again.
  if (!notify_is_initted() && !notify_init(Const::GAME_NAME)) return {};
  // The body is read as markup, and may hold the player's name.
  gchar* body = g_markup_escape_text(notification.Body.c_str(), -1);
  NotifyNotification* bubble = notify_notification_new(notification.Title.c_str(), body, nullptr);
  // Can be freed already, as libnotify keeps a copy of its own.
  g_free(body);
  if (notify_notification_show(bubble, nullptr)) return Bubble(bubble);
  g_object_unref(bubble);
  return {};
}

/// Keeps the schedule for as long as the game runs, and shows what falls due while its window is minimised.
class DesktopNotifications final : public NotificationService, public Object {
 public:
  void Initialize(const NotificationChannel& /*channel*/) override {
    Desktop::whileMinimised.Add(this, &DesktopNotifications::DeliverDue);
    App().StartTask(CoDeliverInForeground());
  }

  int Schedule(GameNotification notification, DateTime deliveryTime) override {
    // Without an id it takes one above the highest scheduled: after 3 and 7 comes 8, and an empty
    // schedule starts at 1. A given id that is already scheduled replaces that entry.
    const int id = notification.Id.value_or(m_Schedule.empty() ? 1 : m_Schedule.rbegin()->first + 1);
    notification.Id = id;
    m_Schedule[id] = {std::move(notification), deliveryTime};
    return id;
  }

  std::vector<ScheduledNotification> Scheduled() const override {
    std::vector<ScheduledNotification> entries;
    for (const auto& [id, entry] : m_Schedule) entries.push_back(entry);
    // Earliest first, then by badge number. DeliverDue relies on this order to stop at the first
    // entry that is not yet due.
    std::ranges::stable_sort(
        entries, {}, [](const auto& entry) { return std::pair(entry.deliveryTime, entry.notification.BadgeNumber); });
    return entries;
  }

  void CancelScheduled(int id) override { m_Schedule.erase(id); }
  void CancelAllScheduled() override { m_Schedule.clear(); }
  void Dismiss(int id) override { m_Tray.erase(id); }
  void DismissAll() override { m_Tray.clear(); }
  // A window has no badge, and is not opened by a notification.
  void ClearBadge() override {}
  std::optional<GameNotification> LastOpened() const override { return std::nullopt; }

  bool IsPermitted() const override { return Settings::Get().notificationsAllowed || Prefs::HasKey(kAllowedKey); }

  void RequestPermission(std::function<void(PermissionStatus)> answer) override {
    // Asks the player nothing and only reports the present state; the question is put by
    // OpenSettings.
    Frame::Post([this, answer = std::move(answer)] {
      answer(IsPermitted() ? PermissionStatus::Granted : PermissionStatus::Denied);
    });
  }

  void OpenSettings() override {
    // Acts as though the player had left the game for the system's settings. Focus returns only
    // after the choice is stored, so whatever reacts to it can read the new permission.
    Frame::SetFocused(false);
    SystemDialog::Ask("NotificationSettings", LocalizedKey::TITLE_NOTIFICATIONS, "icons/bell",
                      "MESSAGE_ALLOW_NOTIFICATIONS", "BUTTON_ALLOW", [](bool allowed) {
                        if (allowed) Prefs::SetInt(kAllowedKey, 1);
                        Prefs::Save();
                        Frame::SetFocused(true);
                      });
  }

 private:
  Routine CoDeliverInForeground() {
    for (;;) {
      co_await RealSeconds(1);
      DeliverDue();
    }
  }

  void DeliverDue() {
    // Goes over a copy, so erasing here, or scheduling from onReceived, does not upset the loop.
    for (const auto& [notification, deliveryTime] : Scheduled()) {
      if (deliveryTime > Clock::Now()) return;
      // Erased before delivery, so a listener that schedules the same id again does not lose its
      // new entry.
      m_Schedule.erase(*notification.Id);
      if (!Frame::IsPaused()) {
        onReceived(notification);
      } else if (IsPermitted()) {
        m_Tray[*notification.Id] = ShowBubble(notification);
      }
    }
  }

  std::map<int, ScheduledNotification> m_Schedule;
  std::map<int, Bubble> m_Tray;
};

}  // namespace

NotificationService& NotificationService::Get() { return Immortal<DesktopNotifications>(); }

}  // namespace velmora
