#pragma once

#include <map>

#include "core/event_data.h"
#include "schedule/event_time.h"

namespace velmora {

/// When the events run, from data/events.json.
struct EventListData {
  EventListData();

  /// The calendar: themed occurrences on fixed days of every year.
  std::vector<EventData> eventData;
  /// The rule of each weekly kind, which the remote schedule may change.
  std::map<InGameEventType, EventTime> eventTime;

  STORED_FIELDS(eventData, eventTime)
};

}  // namespace velmora
