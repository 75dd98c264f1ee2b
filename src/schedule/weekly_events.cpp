/*
 * Ties each weekly event kind to the fields of the player's record that hold its state, using
 * pointers to members, so that scheduling and remote updates can treat the kinds alike. The unlock
 * level is not part of a row: it is looked up in the live event registry at each call. Lookups by
 * kind return rows of the one static table, and the check of the joined window builds on such a
 * lookup.
 */
#include "schedule/weekly_events.h"

#include <limits>

#include "config/const.h"
#include "config/registry/live_events.h"
#include "engine/host/clock.h"

namespace velmora {

std::span<const WeeklyEvent> WeeklyEvents() {
  using enum InGameEventType;
  using enum WeeklyEvent::ClockSetBack;
  using U = UserData;
  // A row gives the joined start, the joined end, the first-unlock flag, the remaining seconds or
  // null, and the behaviour under a clock set back. Start and end have the same type, so swapped
  // fields would still compile. Moving a row changes the order in which ScheduleEvents adds the
  // events.
  static const WeeklyEvent kEvents[] = {
      {WinStreak, &U::last_win_streak_started_event_time, &U::last_win_streak_ended_event_time,
       &U::win_streak_first_unlocked_by_level, &U::win_streak_time_remain, Waits},
      {CollectXToken, &U::last_joined_collect_token_startedtime, &U::last_joined_collect_token_endedtime,
       &U::live_ops_token_first_unlocked_by_level, &U::live_ops_token_time_remain, Waits},
      {JoyBundle, &U::last_joined_joy_bundle_event_startedtime, &U::last_joined_joy_bundle_event_endedtime,
       &U::joy_bundle_first_unlocked_by_level, nullptr, Runs},
      {BombBridge, &U::bomb_started_event_time, &U::bomb_ended_event_time, &U::bomb_bridge_first_unlocked_by_level,
       nullptr, Runs},
      {ThematicOffer, &U::last_joined_thematic_startedtime, &U::last_joined_thematic_endedtime,
       &U::thematic_first_unlocked_by_level, &U::thematic_remain_time, Runs},
      {BattleRoyale, &U::battle_started_event_time, &U::battle_ended_event_time,
       &U::battle_royale_first_unlocked_by_level, nullptr, Runs},
      {Racing, &U::race_started_event_time, &U::race_ended_event_time, &U::racing_first_unlocked_by_level, nullptr,
       Runs},
      {CoffeeMission, &U::last_coffee_mission_started_event_time, &U::last_coffee_mission_ended_event_time,
       &U::coffee_mission_first_unlock_by_level, &U::coffee_mission_remain_time, Waits},
      {BaristaCup, &U::baristaCup_started_event_time, &U::baristaCup_ended_event_time,
       &U::baristaCup_first_unlocked_by_level, nullptr, Runs},
      {StrawberryJuice, &U::last_joined_strawberry_juice_event_startedtime,
       &U::last_joined_strawberry_juice_event_endedtime, &U::strawberry_juice_first_unlocked_by_level, nullptr, Waits},
      {DiggingEvent, &U::last_digging_event_started_event_time, &U::last_digging_event_ended_event_time,
       &U::digging_event_first_unlock_by_level, &U::digging_event_remain_time, Waits},
  };
  // The span stays valid because the table is static.
  return kEvents;
}

int& WeeklyEvent::UnlockLevel() const {
  const LiveEvent* event = LiveEvents::Find(kind);
  // Returned by reference, so a write by the remote schedule changes the registered level for its
  // other readers as well. The descriptor's own level goes before the row level.
  if (event && event->unlockLevel) return *event->unlockLevel;
  if (event && event->weeklyRowLevel) return *event->weeklyRowLevel;
  // A row without a level of its own for an event that registered none never runs.
  static int never = std::numeric_limits<int>::max();
  Log::Error("the weekly event {} has no unlock level", EnumName(kind));
  return never;
}

const WeeklyEvent* FindWeeklyEvent(InGameEventType kind) {
  const auto events = WeeklyEvents();
  const auto found = std::ranges::find(events, kind, &WeeklyEvent::kind);
  // The pointer leads into the static table, so callers may keep it.
  return found == events.end() ? nullptr : &*found;
}

bool IsInsideJoinedWindow(InGameEventType kind, const UserData& user) {
  // The kind must have a row in the table, since the lookup's result is used directly.
  const EventWindow joined = FindWeeklyEvent(kind)->Joined(user);
  const DateTime now = Clock::Now();
  // Uses exact times, where FindEventTime cuts to dates. For a window joined from Monday 15:00 to
  // Thursday 15:00, Thursday noon is still inside here, but not there.
  return joined.start < now && now < joined.end;
}

}  // namespace velmora
