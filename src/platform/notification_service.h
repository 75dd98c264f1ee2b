#pragma once

#include <optional>

#include "core/prelude.h"

namespace velmora {

struct GameNotification {
  std::optional<int> Id;
  std::string Title;
  std::string Body;
  std::string Data;
  /// 0 for none.
  int BadgeNumber = 0;
};

struct ScheduledNotification {
  GameNotification notification;
  DateTime deliveryTime;
};

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

enum class PermissionStatus { Granted, Denied };

/// The platform's local notifications.
class NotificationService {
 public:
  static NotificationService& Get();

  virtual ~NotificationService() = default;

  virtual void Initialize(const NotificationChannel& channel) = 0;
  /// Replaces a scheduled one of the same identifier. Returns the identifier, a new one if it had none.
  virtual int Schedule(GameNotification notification, DateTime deliveryTime) = 0;
  /// In order of delivery.
  virtual std::vector<ScheduledNotification> Scheduled() const = 0;
  virtual void CancelScheduled(int id) = 0;
  virtual void CancelAllScheduled() = 0;
  // These two take delivered notifications out of the tray.
  virtual void Dismiss(int id) = 0;
  virtual void DismissAll() = 0;
  virtual void ClearBadge() = 0;
  /// The one whose tap last opened the game.
  virtual std::optional<GameNotification> LastOpened() const = 0;
  /// One that falls due while the game is in the foreground.
  Signal<const GameNotification&> onReceived;

  virtual bool IsPermitted() const = 0;
  /// Answers on a later frame.
  virtual void RequestPermission(std::function<void(PermissionStatus)> answer) = 0;
  /// The game loses the focus until the player is back from the system's settings.
  virtual void OpenSettings() = 0;
};

}  // namespace velmora
