#pragma once

#include "core/user_data.h"
#include "schedule/event_list_data.h"

namespace velmora {

/// The occurrences that run now for this player, whether or not the remote schedule has switched their kind off. Also
/// brings the record's first-unlock flags and remaining times up to date. With `waitForRule`, reaching an event's
/// unlock level opens no window of its own.
std::vector<EventData> ScheduleEvents(const EventListData& events, UserData& user, bool waitForRule);

}  // namespace velmora
