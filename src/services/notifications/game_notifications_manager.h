#pragma once

#include "core/singleton.h"
#include "services/notifications/pending_notification.h"

namespace velmora {

/// The queue of local notifications. It is filled, thinned and handed to the platform when the game goes to the
/// background, and everything is cleared when the game comes back.
class GameNotificationsManager : public Singleton<GameNotificationsManager> {
 public:
  enum OperatingMode {
    NoQueue = 0,
    Queue = 1,
    ClearOnForegrounding = 2,
    RescheduleAfterClearing = 4,
    QueueAndClear = Queue | ClearOnForegrounding,
    QueueClearAndReschedule = QueueAndClear | RescheduleAfterClearing,
  };

  static constexpr char DefaultFilename[] = "notifications.bin";
  /// An entry that is due sooner than this is not worth handing over.
  static constexpr TimeSpan MinimumNotificationTime = TimeSpan::FromTicks(2 * TimeSpan::kTicksPerSecond);

  /// Ends when the platform has answered.
  static Routine RequestPermission();

  // All of these throw std::logic_error until the component has started.
  void SendNotification(std::string title, std::string body, DateTime deliveryTime, int badgeNumber = 0,
                        bool reschedule = false);
  PendingNotification& ScheduleNotification(GameNotification notification, DateTime deliveryTime);
  void CancelNotification(int notificationId);
  void CancelAllNotifications();
  void DismissNotification(int notificationId);
  void DismissAllNotifications();
  std::optional<GameNotification> GetLastNotification() const;
  /// Keeps all that is due within three days, and for each later day the one nearest to the hour the player plays at.
  void FilterPendingNotificationsList();

  OperatingMode mode = QueueClearAndReschedule;
  bool autoBadging = true;
  std::vector<PendingNotification> PendingNotifications;
  Signal<const PendingNotification&> LocalNotificationDelivered;
  Signal<const PendingNotification&> LocalNotificationExpired;

 private:
  void OnStart() override { Initialize(); }
  void OnUpdate() override;
  void OnPause() override;
  void OnResume() override;
  void OnQuit() override { CreateEventNotification(); }

  void Initialize();
  NotificationService& Platform() const;
  void CreateEventNotification();
  void HandOverQueue();
  void OnForegrounding();
  void OnNotificationReceived(const GameNotification& notification);
  int UnusedId() const;

  bool Initialized = false;
  bool inForeground = true;
  bool foregroundTrigger = false;
};

}  // namespace velmora
