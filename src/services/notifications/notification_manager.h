#pragma once

#include "core/prelude.h"

/// The reminders that the game leaves behind: which, when, and in what words.
namespace velmora::NotificationManager {

/// These days are left to the daily reminders; those of the events come later.
inline constexpr int kNearDays = 3;

/// Queues the reminders of every feature that the player has reached, with GameNotificationsManager.
void SendAllReminders();

/// ", Name", or nothing for a player who has not chosen one.
std::string GetFormatUserName();
/// For each weekday on which a window starts: that time on the day before it, beyond the near days.
std::vector<DateTime> CalculateLiveOpsNextNotificationStartedTime(const std::vector<int>& startTime, int hour,
                                                                  int minute);
/// The same for the window's last day.
std::vector<DateTime> CalculateLiveOpsNextNotificationEndedTime(const std::vector<int>& startTime, int durationDays,
                                                                int hour, int minute);

}  // namespace velmora::NotificationManager
