#pragma once

#include <span>

#include "core/user_data.h"
#include "schedule/event_time.h"

namespace velmora {

/// A kind of event that follows a weekly rule, and where the record keeps its state.
struct WeeklyEvent {
  /// Whether it stays away while the clock stands before the last time that the game was played.
  enum class ClockSetBack { Runs, Waits };

  InGameEventType kind;
  DateTime UserData::* joinedStart;
  DateTime UserData::* joinedEnd;
  bool UserData::* firstUnlock;
  /// Null for a kind that does not keep them.
  int UserData::* remainingSeconds;
  ClockSetBack clockSetBack;

  /// The level from which it runs, which the remote schedule may move: its descriptor's `unlockLevel`, or its
  /// `weeklyRowLevel`.
  int& UnlockLevel() const;
  /// The window that the player joined last.
  EventWindow Joined(const UserData& user) const { return {user.*joinedStart, user.*joinedEnd}; }
};

/// In the order in which they are scheduled.
std::span<const WeeklyEvent> WeeklyEvents();
/// Null for a kind that is not weekly.
const WeeklyEvent* FindWeeklyEvent(InGameEventType kind);
/// Whether the window of a weekly kind that the player joined last holds this moment.
bool IsInsideJoinedWindow(InGameEventType kind, const UserData& user);

}  // namespace velmora
