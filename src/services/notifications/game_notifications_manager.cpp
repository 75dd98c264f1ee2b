/*
 * Keeps a queue of local notifications and moves it between the game, the platform and a file as
 * the game pauses and resumes. A pause lets NotificationManager fill the queue, thins it, hands it
 * to the platform and saves the entries that are to return. A resume only sets a flag; the next
 * frame, or the next pause if no frame came, then clears the platform's side and restores the
 * saved entries. Platform() throws until Initialize() has run.
 */
#include "services/notifications/game_notifications_manager.h"

#include "core/user.h"
#include "engine/host/clock.h"
#include "engine/host/files.h"
#include "services/notifications/notification_manager.h"

namespace velmora {
namespace {

Files::Path QueueFile() { return Files::DataFolder() / GameNotificationsManager::DefaultFilename; }

// With openGameTime at 20:00, a reminder at 17:30 is 2.5 hours away and beats one at 14:30, which
// is 5.5 hours away.
int64_t DistanceFromPlayTime(const PendingNotification& entry) {
  return std::abs((entry.DeliveryTime.TimeOfDay() - User::openGameTime.TimeOfDay()).Ticks());
}

// Two empty ids compare equal; an empty one never equals a number.
auto FindById(auto& entries, std::optional<int> id) {
  return std::ranges::find(entries, id, [](const PendingNotification& entry) { return entry.Notification.Id; });
}

}  // namespace

void GameNotificationsManager::Initialize() {
  // The flag goes up first, since the Platform() calls below throw without it.
  if (std::exchange(Initialized, true)) throw std::logic_error("NotificationsManager already initialized.");
  Platform().Initialize({"notifications", "Notifications", "Game notifications"});
  Platform().onReceived.Add(this, &GameNotificationsManager::OnNotificationReceived);
  OnForegrounding();
}

NotificationService& GameNotificationsManager::Platform() const {
  if (!Initialized) throw std::logic_error("Must call Initialize() first.");
  return NotificationService::Get();
}

// Goes past Platform(), so the permission can be asked for before Initialize().
Routine GameNotificationsManager::RequestPermission() {
  Completion<PermissionStatus> answered;
  NotificationService::Get().RequestPermission(answered);
  co_await answered;
}

void GameNotificationsManager::SendNotification(std::string title, std::string body, DateTime deliveryTime,
                                                int badgeNumber, bool reschedule) {
  GameNotification notification{.Title = std::move(title), .Body = std::move(body), .BadgeNumber = badgeNumber};
  ScheduleNotification(std::move(notification), deliveryTime).Reschedule = reschedule;
}

PendingNotification& GameNotificationsManager::ScheduleNotification(GameNotification notification,
                                                                    DateTime deliveryTime) {
  NotificationService& platform = Platform();
  const bool atOnce = !(mode & Queue);
  // Without Queue the platform gets the entry at once, and the id it returns replaces the given
  // one.
  if (atOnce) notification.Id = platform.Schedule(notification, deliveryTime);
  // CancelNotification and OnNotificationReceived find an entry by its id, so none is queued here
  // without one.
  if (!notification.Id) notification.Id = UnusedId();
  PendingNotifications.push_back({std::move(notification), deliveryTime, atOnce});
  // The reference points into the vector: use it before the queue next grows or is cleared.
  return PendingNotifications.back();
}

int GameNotificationsManager::UnusedId() const {
  // With ids 1, 2 and 4 in use the result is 3.
  int id = 1;
  while (FindById(PendingNotifications, id) != PendingNotifications.end()) ++id;
  return id;
}

void GameNotificationsManager::CancelNotification(int notificationId) {
  Platform().CancelScheduled(notificationId);
  const auto entry = FindById(PendingNotifications, notificationId);
  if (entry != PendingNotifications.end()) PendingNotifications.erase(entry);
}

void GameNotificationsManager::CancelAllNotifications() {
  Platform().CancelAllScheduled();
  PendingNotifications.clear();
}

void GameNotificationsManager::DismissNotification(int notificationId) { Platform().Dismiss(notificationId); }

void GameNotificationsManager::DismissAllNotifications() { Platform().DismissAll(); }

std::optional<GameNotification> GameNotificationsManager::GetLastNotification() const {
  return Platform().LastOpened();
}

void GameNotificationsManager::FilterPendingNotificationsList() {
  const DateTime soon = Clock::Now().AddDays(NotificationManager::kNearDays);
  std::vector<PendingNotification> kept;
  std::vector<PendingNotification> later;
  for (const PendingNotification& entry : PendingNotifications) {
    const DateTime day = entry.DeliveryTime.Date();
    // There is at most one entry per date in this list, so the first match is the only rival.
    const auto rival = std::ranges::find(later, day, [](const auto& other) { return other.DeliveryTime.Date(); });
    if (day <= soon) {
      kept.push_back(entry);
    } else if (rival == later.end()) {
      later.push_back(entry);
    } else if (DistanceFromPlayTime(entry) < DistanceFromPlayTime(*rival)) {
      *rival = entry;
    }
  }
  kept.insert(kept.end(), later.begin(), later.end());

  // This also empties PendingNotifications, so the entries that stay are gathered apart and moved
  // in afterwards.
  CancelAllNotifications();
  PendingNotifications = std::move(kept);
  for (const PendingNotification& entry : PendingNotifications)
    Platform().Schedule(entry.Notification, entry.DeliveryTime);
}

void GameNotificationsManager::CreateEventNotification() {
  if (inForeground) return;
  NotificationManager::SendAllReminders();
  FilterPendingNotificationsList();
  inForeground = true;
}

void GameNotificationsManager::OnPause() {
  if (!Initialized) return;
  // With no frame since the last resume, the reminders of the pause before are still queued.
  if (std::exchange(foregroundTrigger, false)) OnForegrounding();
  // CreateEventNotification does nothing while this is true.
  inForeground = false;
  CreateEventNotification();
  if (mode & Queue) HandOverQueue();

  // Only entries that OnForegrounding will want are saved. In the default mode those are the ones
  // with Reschedule set. The reminders of NotificationManager leave it unset, so they stay out of
  // the file and are made anew at the next pause.
  std::vector<PendingNotification> saved = PendingNotifications;
  std::erase_if(saved, [this](const PendingNotification& entry) {
    const bool returns = !(mode & ClearOnForegrounding) || (mode & RescheduleAfterClearing && entry.Reschedule);
    return !entry.Scheduled || !returns;
  });
  SavePendingNotifications(QueueFile(), saved);
}

void GameNotificationsManager::HandOverQueue() {
  // Entries that the platform already has stay, however soon they are due.
  std::erase_if(PendingNotifications, [soonest = Clock::Now() + MinimumNotificationTime](const auto& entry) {
    return !entry.Scheduled && entry.DeliveryTime < soonest;
  });
  // A single badge number set by hand turns the numbering off for the whole queue.
  const bool numberBadges = autoBadging && std::ranges::all_of(PendingNotifications, [](const auto& entry) {
                              return entry.Notification.BadgeNumber == 0;
                            });
  if (numberBadges) std::ranges::stable_sort(PendingNotifications, {}, &PendingNotification::DeliveryTime);

  for (int badge = 0; PendingNotification & entry : PendingNotifications) {
    // Entries handed over earlier take no number: if the first of three is already scheduled, the
    // other two get 1 and 2.
    if (std::exchange(entry.Scheduled, true)) continue;
    // The number goes into a copy. The entry's own stays 0, so that the next call still finds
    // nothing but zeros and numbers again.
    GameNotification notification = entry.Notification;
    if (numberBadges) notification.BadgeNumber = ++badge;
    Platform().Schedule(std::move(notification), entry.DeliveryTime);
  }
}

void GameNotificationsManager::OnResume() {
  inForeground = true;
  foregroundTrigger = true;
}

void GameNotificationsManager::OnForegrounding() {
  PendingNotifications.clear();
  Platform().ClearBadge();
  Platform().DismissAll();

  std::vector<PendingNotification> saved = LoadPendingNotifications(QueueFile());
  std::erase_if(saved, [now = Clock::Now()](const PendingNotification& entry) { return entry.DeliveryTime <= now; });
  if (!(mode & ClearOnForegrounding)) {
    // The platform was not told to cancel anything in this mode, so only the queue is filled
    // again.
    PendingNotifications = std::move(saved);
    return;
  }
  Platform().CancelAllScheduled();
  if (!(mode & RescheduleAfterClearing)) return;
  // The file does not hold the Reschedule flag. Setting it here makes the next pause save the
  // entry once more.
  for (const PendingNotification& entry : saved)
    ScheduleNotification(entry.Notification, entry.DeliveryTime).Reschedule = true;
}

void GameNotificationsManager::OnUpdate() {
  if (std::exchange(foregroundTrigger, false)) OnForegrounding();
  if (!(mode & Queue) || PendingNotifications.empty()) return;

  std::vector<PendingNotification> expired;
  std::erase_if(PendingNotifications, [&, now = Clock::Now()](const PendingNotification& entry) {
    // Inserting at the front means that the entry queued last is reported first.
    if (entry.DeliveryTime < now) expired.insert(expired.begin(), entry);
    return entry.DeliveryTime < now;
  });
  // The signals go out after the erasing, so a listener may change the queue.
  for (const PendingNotification& entry : expired) LocalNotificationExpired(entry);
}

void GameNotificationsManager::OnNotificationReceived(const GameNotification& notification) {
  const auto found = FindById(PendingNotifications, notification.Id);
  if (!inForeground || found == PendingNotifications.end()) return;
  // Taken out before the erase, which ends the iterator; the listener then sees a queue without
  // the entry.
  const PendingNotification entry = std::move(*found);
  PendingNotifications.erase(found);
  LocalNotificationDelivered(entry);
}

}  // namespace velmora
