/*
 * Works out in one pass which occurrences run now for a player. Calendar entries go into the list
 * first, because later steps search it: the season pass gives way to a calendar entry of its kind,
 * and two weekly kinds take their entry out and keep just its theme. Weekly kinds then find their
 * window from the joined dates and the rule, and the card season comes last. The pass also writes
 * to the player's record: first-unlock flags, remaining seconds, the daily battle flag and the
 * joined theme.
 */
#include "schedule/event_schedule.h"

#include "config/registry/live_events.h"
#include "engine/base/enum_names.h"
#include "engine/host/clock.h"
#include "schedule/weekly_events.h"

namespace velmora {
namespace {

using enum InGameEventType;

// This day is excluded: the pass runs from the 1st through the 24th.
constexpr int kSeasonPassEndDay = 25;
constexpr int kCardSeasonMonths = 2;

// Serves a single call: Build moves the finished list out, so the object is spent afterwards.
class Schedule {
 public:
  Schedule(const EventListData& events, UserData& user, bool waitForRule)
      : m_Events(events), m_User(user), m_WaitForRule(waitForRule) {}

  std::vector<EventData> Build() {
    AddCalendar();
    AddSeasonPass();
    for (const WeeklyEvent& event : WeeklyEvents()) AddWeekly(event);
    AddCardSeason();
    return std::move(m_Current);
  }

 private:
  // The comparison is strict, so a clock that stands exactly at the last play time is not ahead.
  bool IsClockAhead() const { return m_Now > m_User.last_play_time; }

  // The entry keeps days, months and the start's year, so a window's time of day is lost here.
  void Add(InGameEventType kind, EventWindow window, EventName theme = EventName::None) {
    m_Current.push_back({theme, window.start.Day(), window.end.Day(), window.start.Month(), window.end.Month(), kind,
                         window.start.Year()});
  }

  auto Find(InGameEventType kind) { return std::ranges::find(m_Current, kind, &EventData::inGameEventType); }

  void AddCalendar() {
    for (const EventData& entry : m_Events.eventData) {
      if (m_Now < entry.StartedTime() || m_Now >= entry.EndedTime()) continue;
      if (m_User.level_to_show < entry.LevelUnlock()) continue;
      if (entry.inGameEventType == CollectionEvent && m_Now < m_User.last_play_time) continue;
      // The run keeps this year's dates, so that once it has ended they stay the dates on which it ran.
      m_Current.push_back(entry.Dated());
    }
  }

  void AddSeasonPass() {
    if (m_User.level_to_show < LiveEvents::UnlockLevel(SeasonPass) || Find(SeasonPass) != m_Current.end()) return;
    if (m_Now.Day() >= kSeasonPassEndDay || !IsClockAhead()) return;
    Add(SeasonPass, {{m_Now.Year(), m_Now.Month(), 1}, {m_Now.Year(), m_Now.Month(), kSeasonPassEndDay}});
  }

  void AddCardSeason() {
    if (m_User.level_to_show < LiveEvents::UnlockLevel(CollectionCard) || !IsClockAhead()) return;
    // Seasons start in odd months. For December, 12 - 11 % 2 gives November, and the season ends
    // on 1 January; for November, 11 - 10 % 2 stays at 11.
    const DateTime start(m_Now.Year(), m_Now.Month() - (m_Now.Month() - 1) % kCardSeasonMonths, 1);
    Add(CollectionCard, {start, start.AddMonths(kCardSeasonMonths)});
  }

  void AddWeekly(const WeeklyEvent& event) {
    // The theme is taken before any early return, because this also removes the calendar entry.
    // Otherwise the entry would stay in the list as a run of its own for a player below the unlock
    // level.
    const EventName theme = TakeTheme(event);
    if (m_User.level_to_show < event.UnlockLevel()) return;
    const auto window = event.kind == BattleRoyale ? BattleWindow(event) : WindowOf(event);
    if (!window) return;

    bool runs = m_Now >= window->start && m_Now <= window->end;
    if (event.remainingSeconds) {
      // Written even when the window is over, so the record can hold a negative number. Without a
      // window the old value stays.
      m_User.*event.remainingSeconds = (window->end - m_Now).WholeSeconds();
      runs = runs && m_User.*event.remainingSeconds > 0;
    }
    if (runs && (event.clockSetBack == WeeklyEvent::ClockSetBack::Runs || IsClockAhead()))
      Add(event.kind, *window, theme);
  }

  std::optional<EventWindow> WindowOf(const WeeklyEvent& event) {
    const auto rule = m_Events.eventTime.find(event.kind);
    if (rule == m_Events.eventTime.end()) return std::nullopt;
    // Holds just while the player stands exactly at the unlock level. After that, the stored
    // first-unlock flag carries the opening window on.
    const bool justUnlocked = m_User.level_to_show == event.UnlockLevel() && !m_WaitForRule;
    return FindEventTimeToAddToList(justUnlocked, m_User.*event.firstUnlock, event.Joined(m_User), rule->second);
  }

  /// A battle that is under way outlasts the rule's window, and there is only one battle a day.
  std::optional<EventWindow> BattleWindow(const WeeklyEvent& event) {
    const DateTime finish = m_User.battle_timeFinished;
    auto window = m_Now < finish ? EventWindow{m_Now.Date(), finish} : WindowOf(event);
    // The flag must be cleared for a new day before the next line reads it, or yesterday's battle
    // would block today's.
    if (m_Now.Date() != m_User.last_battle_time.Date()) m_User.battle_done = false;
    return m_User.battle_done ? std::nullopt : window;
  }

  EventName TakeTheme(const WeeklyEvent& event) {
    if (event.kind == ThematicOffer) return TakeCalendarTheme(ThematicOffer).value_or(EventName::None);
    if (event.kind != CollectXToken) return EventName::None;

    const EventName theme = TakeCalendarTheme(CollectXToken).value_or(EventName::CoffeeSmash);
    std::string& joinedTheme = m_User.last_joined_collect_token_event_name;
    if (joinedTheme == EnumName(EventName::None)) joinedTheme = EnumName(EventName::CoffeeSmash);
    const EventWindow joined = event.Joined(m_User);
    // Inside the joined window the player keeps the theme joined with, even if the calendar now
    // names another. A stored name that does not parse falls back to the calendar's theme.
    return m_Now >= joined.start && m_Now < joined.end ? ParseEnum<EventName>(joinedTheme).value_or(theme) : theme;
  }

  /// For these kinds a calendar entry does not run itself: it only lends the weekly window its theme.
  std::optional<EventName> TakeCalendarTheme(InGameEventType kind) {
    const auto entry = Find(kind);
    if (entry == m_Current.end()) return std::nullopt;
    // Copied out first, since erasing the entry invalidates the iterator.
    const EventName theme = entry->eventName;
    m_Current.erase(entry);
    return theme;
  }

  const EventListData& m_Events;
  UserData& m_User;
  const bool m_WaitForRule;
  // Read once, so the comparisons in this class all use the same moment.
  const DateTime m_Now = Clock::Now();
  std::vector<EventData> m_Current;
};

}  // namespace

std::vector<EventData> ScheduleEvents(const EventListData& events, UserData& user, bool waitForRule) {
  return Schedule(events, user, waitForRule).Build();
}

}  // namespace velmora
