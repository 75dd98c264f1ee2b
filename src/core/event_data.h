#pragma once

#include "core/event_types.h"
#include "core/prelude.h"
#include "engine/base/field_limits.h"
#include "engine/base/json.h"

namespace velmora {

/// One occurrence of a live event: from 00:00 of its first day up to, not including, its end day. An entry of the
/// calendar has no year of its own and runs in every year, on the dates nearest to today; a run that the scheduler
/// lists carries the year in which it began, so that once it has ended it keeps the dates on which it ran.
struct EventData {
  EventName eventName = EventName::Christmas;
  int startedDay = 0;
  int endedDay = 0;
  int startedMonth = 0;
  int endedMonth = 0;
  InGameEventType inGameEventType = InGameEventType::CollectXToken;
  /// 0 for the dates nearest to today.
  int startedYear = 0;

  DateTime StartedTime() const;
  DateTime EndedTime() const;
  /// The occurrence on the dates that it has today, held to them whatever the clock does after.
  EventData Dated() const;
  /// The level from which events of this kind run; 0 for a kind that has none of its own.
  int LevelUnlock() const;
  bool HasYear() const;

  /// Answers LevelUnlock for a kind. The registry of the live events sets it, from the levels that they registered, so
  /// that the record, which stores these, knows nothing of that registry.
  static inline int (*levelUnlockOf)(InGameEventType kind) = nullptr;

  bool operator==(const EventData&) const = default;

  STORED_FIELDS(eventName, startedDay, endedDay, startedMonth, endedMonth, inGameEventType, startedYear)
  // 0 only in a run that no calendar has set.
  FIELD_LIMITS({"startedDay", Limits::UpTo(31)}, {"endedDay", Limits::UpTo(31)}, {"startedMonth", Limits::UpTo(12)},
               {"endedMonth", Limits::UpTo(12)}, {"startedYear", Limits::UpTo(DateTime::Max().Year() - 1)})
};

/// Adds the three computed values. Only the start is read back, by ReadJson, for a record that lacks `startedYear`.
Json WriteJson(const EventData& event);
void ReadJson(const Json& json, EventData& event);

}  // namespace velmora
