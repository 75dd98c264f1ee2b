#pragma once

#include <filesystem>

#include "platform/notification_service.h"

namespace velmora {

/// An entry of the notification queue.
struct PendingNotification {
  GameNotification Notification;
  DateTime DeliveryTime;
  /// The platform has it.
  bool Scheduled = false;
  /// It is queued again after a return to the foreground has cleared everything.
  bool Reschedule = false;
};

// The file that keeps the queue between runs. A failure is logged; a file that is missing or damaged holds no entries.
void SavePendingNotifications(const std::filesystem::path& file, const std::vector<PendingNotification>& entries);
std::vector<PendingNotification> LoadPendingNotifications(const std::filesystem::path& file);

}  // namespace velmora
