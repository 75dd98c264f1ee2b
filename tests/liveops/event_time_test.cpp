/*
 * Checks the date arithmetic behind the events: windows that follow a weekly rule, calendar
 * entries that name a day and month without a year, and the records that carry them. The tests set
 * the clock by hand and compare whole windows, since the answer depends on today as well as on the
 * rule and the window the player joined. The clock keeps its value between steps, so the order of
 * the steps matters. Remote rules and the merging of rewards are checked at the end.
 */
#include "schedule/event_time.h"

#include <gmock/gmock.h>

#include <climits>

#include "core/event_data.h"
#include "engine/base/json_binding.h"
#include "engine/host/clock.h"
#include "schedule/live_ops_reward.h"

namespace velmora {
namespace {

using namespace testing;

constexpr int kSunday = 0, kMonday = 1, kWednesday = 3, kThursday = 4, kSaturday = 6;

// The end is the midnight at which the window closes, so March(13, 16) covers the 13th, 14th and
// 15th.
EventWindow March(int first, int end) { return {{2025, 3, first}, {2025, 3, end}}; }

TEST(EventWindows, FollowTheWeeklyRule) {
  struct Case {
    const char* what;
    int today;
    EventTime rule;
    EventWindow joined;
    std::optional<EventWindow> expected;
  };
  const EventTime twiceAWeek{{kMonday, kThursday}, 3};
  // 10 March 2025 is a Monday and the 13th a Thursday. On the 15th, with 11 to 14 joined, the
  // window of the 13th would start inside the joined one, so the answer falls back to the 10th.
  // The drifting rule has 3 days on and 7 off, a period of 10, so its starts leave the named
  // weekday: the 9th is a Sunday. In the endless rule the two lengths together exceed an int, and
  // no window may come of it.
  for (const Case& test : std::initializer_list<Case>{
           {"the window that holds today", 14, twiceAWeek, {}, March(13, 16)},
           {"the joined one stays", 15, twiceAWeek, March(12, 18), March(12, 18)},
           {"the next after the joined one", 17, twiceAWeek, March(13, 16), March(17, 20)},
           {"none starts inside the joined one", 15, twiceAWeek, March(11, 14), March(10, 13)},
           {"the first listed wins", 14, {{kMonday, kThursday}, 5}, {}, March(10, 15)},
           {"in a pause", 11, {{kWednesday}, 2, true, 5}, {}, March(5, 7)},
           {"a period that drifts", 14, {{kWednesday}, 3, true, 7}, {}, March(9, 12)},
           {"Sunday ends the first week", 14, {{kSunday}, 2, true, 12}, {}, March(9, 11)},
           {"no weekday", 14, {{}, 3}, {}, {}},
           {"no period", 14, {{kMonday}, 0, true, 0}, {}, {}},
           {"endless", 14, {{kMonday}, INT_MAX, true, INT_MAX}, {}, {}},
       }) {
    Clock::SetManual({2025, 3, test.today, 10});
    EXPECT_EQ(FindEventTime(test.joined, test.rule), test.expected) << test.what;
  }
}

TEST(EventWindows, TheFirstOpensOnTheDayOfTheUnlock) {
  const EventTime saturdays{{kSaturday}, 3};
  bool first = false;
  Clock::SetManual({2025, 3, 11, 15});
  EXPECT_EQ(FindEventTimeToAddToList(false, first, {}, saturdays), March(8, 11));
  // The 11th is a Tuesday and the rule's own window, from Saturday the 8th, has just closed. With
  // true the window starts today instead and keeps the rule's three days.
  const auto window = FindEventTimeToAddToList(true, first, {}, saturdays);
  ASSERT_EQ(window, March(11, 14));
  EXPECT_EQ(window->start.Kind(), DateKind::None);

  Clock::SetManual({2025, 3, 14, 15});
  // The window closed at midnight, but the next Saturday is only the 15th, so the joined one is
  // still the answer.
  EXPECT_EQ(FindEventTimeToAddToList(false, first, *window, saturdays), window);
  Clock::SetManual({2025, 3, 15, 15});
  EXPECT_EQ(FindEventTimeToAddToList(false, first, *window, saturdays), March(15, 18));
  EXPECT_FALSE(first);
}

TEST(EventWindows, AnOccurrenceTakesTheYearsAroundToday) {
  const EventData holidays{.startedDay = 20, .endedDay = 5, .startedMonth = 12, .endedMonth = 1};
  // Both days lie in the same run, once before the turn of the year and once after it, so the
  // start and the end must not move with today's year.
  for (const DateTime today : {DateTime(2024, 12, 25), DateTime(2025, 1, 3)}) {
    Clock::SetManual(today);
    EXPECT_EQ(holidays.StartedTime(), DateTime(2024, 12, 20));
    EXPECT_EQ(holidays.EndedTime(), DateTime(2025, 1, 5));
  }
  const EventData leapDay{.startedDay = 26, .endedDay = 29, .startedMonth = 2, .endedMonth = 2};
  // The clock still stands in 2025, which has no 29 February, so the end falls on the 28th.
  EXPECT_EQ(leapDay.EndedTime(), DateTime(2025, 2, 28));
}

// A run keeps the year in which it ran, across the year's turn and a leap day that the next year lacks; a record saved
// before runs kept their year takes it from the start written beside them.
TEST(EventWindows, ARunKeepsTheDaysOnWhichItRan) {
  Clock::SetManual({2024, 12, 25});
  // Dated() fixes the year while the clock stands inside the run.
  const EventData holidays = EventData{.startedDay = 20, .endedDay = 5, .startedMonth = 12, .endedMonth = 1}.Dated();
  Clock::SetManual({2028, 2, 29});
  const EventData leapWeek = EventData{.startedDay = 29, .endedDay = 3, .startedMonth = 2, .endedMonth = 3}.Dated();
  const auto older = ParseJson<EventData>(
      R"({"startedDay":1,"endedDay":25,"startedMonth":12,"endedMonth":12,"StartedTime":"2026-12-01T00:00:00"})");
  // The dates are read only after the clock has moved on, so a run that took its year from today
  // would give itself away.
  Clock::SetManual({2029, 1, 3});
  EXPECT_EQ(holidays.StartedTime(), DateTime(2024, 12, 20));
  EXPECT_EQ(holidays.EndedTime(), DateTime(2025, 1, 5));
  EXPECT_EQ(leapWeek.StartedTime(), DateTime(2028, 2, 29));
  EXPECT_EQ(leapWeek.EndedTime(), DateTime(2028, 3, 3));
  EXPECT_EQ(ParseJson<EventData>(ToJson(holidays).Dump()), holidays);
  EXPECT_EQ(older.EndedTime(), DateTime(2026, 12, 25));
  // As the record reads it, with the checks deferred to its mend.
  const auto beyond = [] {
    // The checks are put off only while this object lives, so the lambda keeps it from reaching
    // past the one read.
    const FieldChecksDeferred deferred;
    return ParseJson<EventData>(
        R"({"startedDay":20,"endedDay":5,"startedMonth":12,"endedMonth":1,"startedYear":9999})");
  }();
  EXPECT_EQ(beyond.EndedTime(), DateTime(2029, 1, 5)) << "a year that no run can have is the nearest one";
}

// The reader that takes the year from an older record's start still checks every declared field, the year it takes
// among them.
TEST(EventWindows, AReadRunKeepsItsDeclaredRanges) {
  // A month of 13, a day of -1 and a year of 9999 are each refused when the checks are not
  // deferred.
  for (const std::string run :
       {R"({"startedDay":20,"endedDay":5,"startedMonth":13,"endedMonth":1})",
        R"({"startedDay":-1,"endedDay":5,"startedMonth":12,"endedMonth":1})",
        R"({"startedDay":1,"endedDay":5,"startedMonth":12,"endedMonth":1,"startedYear":9999})"}) {
    EXPECT_THROW(ParseJson<EventData>(run), JsonShapeError) << run;
  }
}

TEST(EventTime, TakesOnlyWhatIsUsableFromARemoteRecord) {
  EventTime rule{{kMonday}, 3, true, 4};
  rule.UpdateTimeEventFromJson({.startedDay = "x", .durationDays = 0});
  // An unreadable weekday and a length of 0 leave the old values standing, but the interval is not
  // kept: it drops to 0 when the record gives none, and also for the -1 below.
  EXPECT_THAT(rule, FieldsAre(ElementsAre(kMonday), 3, true, 0));
  rule.UpdateTimeEventFromJson({.startedDay = "3, 9,0", .durationDays = 2, .hasInterval = false, .intervalDays = -1});
  // The list may hold spaces, and the 9, which is no weekday, is left out without spoiling the 3
  // and the 0.
  EXPECT_THAT(rule, FieldsAre(ElementsAre(kWednesday, kSunday), 2, false, 0));
}

TEST(LiveOpsReward, MergesItemsOfOneKind) {
  using enum InGameItemType;
  LiveOpsReward reward;
  reward.AddItem({{coins, 100}, {boosterUndo, 1}, {coins, 70}});
  // The sum, 100 + 70, stands where the first coins were, so the order of the kinds is kept.
  EXPECT_THAT(reward.inGameItemList, ElementsAre(InGameItem{coins, 170}, InGameItem{boosterUndo, 1}));
}

}  // namespace
}  // namespace velmora
