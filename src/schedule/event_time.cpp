/*
 * Turns an event's rule and the window that the player joined into the window that applies now. A
 * first unlock goes first, then a joined window that still lasts, then the rule, which either
 * repeats with a fixed period or starts on listed weekdays. Remote records change the rule in
 * place, field by field. Both public finders test the rule with IsUsable before computing a window
 * from it.
 */
#include "schedule/event_time.h"

#include "config/remote/remote_manager.h"
#include "engine/base/enum_names.h"
#include "engine/host/clock.h"

namespace velmora {
namespace {

constexpr int kDaysPerWeek = 7;
/// An occurrence has no year, so it must end in another month than the one it began in a year before.
constexpr int kLongestWindowDays = 330;

// The later code relies on these limits: `front()` needs a weekday, and a duration of at least 1
// with an interval of at least 0 keeps the period from being zero.
bool IsUsable(const EventTime& rule) {
  return !rule.startedDay.empty() && rule.durationDays >= 1 && rule.durationDays <= kLongestWindowDays &&
         (!rule.hasInterval || rule.intervalDays >= 0);
}

EventWindow WindowFrom(DateTime start, const EventTime& rule) { return {start, start.AddDays(rule.durationDays)}; }

/// Windows start every so many days, counted from the rule's weekday in the first whole week of 1970.
EventWindow PeriodicWindow(const EventTime& rule) {
  const DateTime firstMonday(1970, 1, 5);
  // Shifts the weekday to count from Monday: 1 gives an offset of 0 and 5 January, while Sunday's
  // 0 gives 6 and 11 January.
  const DateTime anchor = firstMonday.AddDays((rule.startedDay.front() + kDaysPerWeek - 1) % kDaysPerWeek);
  const int64_t period = int64_t{rule.durationDays} + rule.intervalDays;
  const int64_t days = (Clock::Today() - anchor).Days();
  // The integer division rounds down to a whole period. With 3 days on and 4 off, day 10 gives 10
  // / 7 * 7 = 7, a window from day 7 to day 10 that is already over.
  return WindowFrom(anchor.AddDays(static_cast<double>(days / period * period)), rule);
}

}  // namespace

std::optional<InGameEventType> EventRV::Kind() const {
  const auto kind = ParseEnum<InGameEventType>(eventType);
  const auto kinds = EnumValues<InGameEventType>();
  return kind && std::ranges::find(kinds, *kind) != kinds.end() ? kind : std::nullopt;
}

void EventTime::UpdateTimeEventFromJson(const EventRV& remoteData) {
  std::vector<int> weekdays = RemoteManager::StringToIntList(remoteData.startedDay);
  // Weekdays outside 0 to 6 are dropped. If none remain, the rule keeps those it had.
  std::erase_if(weekdays, [](int weekday) { return weekday < 0 || weekday >= kDaysPerWeek; });
  if (!weekdays.empty()) startedDay = std::move(weekdays);
  hasInterval = remoteData.hasInterval.value_or(hasInterval);
  if (const int days = remoteData.durationDays.value_or(0); days > 0) durationDays = days;
  if (const int days = remoteData.intervalDays.value_or(0); days >= 0) intervalDays = days;
}

std::vector<DateTime> CalStartedTimeEventList(const std::vector<int>& weekdays) {
  const DateTime today = Clock::Today().WithKind(DateKind::None);
  std::vector<DateTime> dates;
  for (const int weekday : weekdays) {
    // Adding a week keeps the remainder from going negative. On a Wednesday (3), Friday (5) gives
    // (3 - 5 + 7) % 7 = 5 days back, and Wednesday itself gives today.
    dates.push_back(today.AddDays(-((static_cast<int>(today.DayOfWeek()) - weekday + kDaysPerWeek) % kDaysPerWeek)));
  }
  return dates;
}

std::optional<EventWindow> FindEventTime(EventWindow joined, const EventTime& eventTime) {
  const DateTime now = Clock::Now();
  // Compared by date, so the joined window counts from the start of its first day and stops at the
  // start of its end day.
  if (now >= joined.start.Date() && now < joined.end.Date()) return joined;
  if (!IsUsable(eventTime)) return std::nullopt;
  if (eventTime.hasInterval) return PeriodicWindow(eventTime);

  const std::vector<DateTime> candidates = CalStartedTimeEventList(eventTime.startedDay);
  for (const DateTime start : candidates) {
    const EventWindow window = WindowFrom(start, eventTime);
    // A start before the joined end is passed over, so that a run overlapping the joined one is
    // not preferred.
    if (now < window.end && start >= joined.end) return window;
  }
  // With no match the first weekday's window is returned, even if it has passed, so the caller
  // must compare it with the clock.
  return WindowFrom(candidates.front(), eventTime);
}

std::optional<EventWindow> FindEventTimeToAddToList(bool justUnlocked, bool& isFirstUnlock, EventWindow joined,
                                                    const EventTime& eventTime) {
  if (justUnlocked) isFirstUnlock = true;
  if (isFirstUnlock && IsUsable(eventTime)) {
    const DateTime today = Clock::Today().WithKind(DateKind::None);
    // Until the player joins, the window starts at today and so moves along each day. Joining
    // fixes its start.
    const EventWindow first = WindowFrom(IsDateSet(joined.start) ? joined.start : today, eventTime);
    if (first.end >= today) return EventWindow{first.start, IsDateSet(joined.end) ? joined.end : first.end};
    isFirstUnlock = false;
  }
  return FindEventTime(joined, eventTime);
}

}  // namespace velmora
