#pragma once

#include <optional>

#include "core/event_types.h"
#include "core/prelude.h"
#include "engine/base/fields.h"

namespace velmora {

/// One record of the remote schedule "setup_events".
inline constexpr int kDaysInAYear = 366;

struct EventRV {
  std::string eventType;
  std::optional<bool> isActive;
  /// Weekday numbers, separated by commas.
  std::string startedDay;
  std::optional<int> durationDays;
  std::optional<bool> hasInterval;
  std::optional<int> intervalDays;
  std::optional<int> unlockedLevel;

  /// Nothing if `eventType` is neither the name nor the number of a kind.
  std::optional<InGameEventType> Kind() const;

  STORED_FIELDS(eventType, isActive, startedDay, durationDays, hasInterval, intervalDays, unlockedLevel)
  FIELD_LIMITS({"durationDays", Limits::UpTo(kDaysInAYear)}, {"intervalDays", Limits::UpTo(kDaysInAYear)},
               {"unlockedLevel", Limits::Count()})
};

/// When a weekly event runs.
struct EventTime {
  /// The weekdays on which a window starts, from 0 for Sunday. Where two windows overlap, the first listed wins.
  std::vector<int> startedDay;
  int durationDays = 0;
  /// Windows then follow each other with a pause of `intervalDays`, counted from the first weekday alone.
  bool hasInterval = false;
  int intervalDays = 0;

  /// Takes what the record has that is usable. A record without `intervalDays` sets it to 0.
  void UpdateTimeEventFromJson(const EventRV& remoteData);

  STORED_FIELDS(startedDay, durationDays, hasInterval, intervalDays)
};

/// From `start` up to, not including, `end`.
struct EventWindow {
  DateTime start;
  DateTime end;

  bool operator==(const EventWindow&) const = default;
};

/// The record's dates start in 1970 or in the year 1.
inline bool IsDateSet(DateTime date) { return date.Year() > DateTime::Epoch().Year(); }

/// For each weekday, its latest date up to today.
std::vector<DateTime> CalStartedTimeEventList(const std::vector<int>& weekdays);
/// The joined window while it lasts, else the rule's, which may be over already. An unusable rule gives none.
std::optional<EventWindow> FindEventTime(EventWindow joined, const EventTime& eventTime);
/// The same, except that a player who has `justUnlocked` the event gets a window from today, whatever the rule says.
/// `isFirstUnlock` stays set until that window has passed.
std::optional<EventWindow> FindEventTimeToAddToList(bool justUnlocked, bool& isFirstUnlock, EventWindow joined,
                                                    const EventTime& eventTime);

}  // namespace velmora
