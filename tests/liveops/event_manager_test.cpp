/*
 * Runs the event schedule in a booted game and checks which events are on, for how long, and what
 * is kept of those that have ended. The tests set the player's record and the remote values, move
 * the clock, let the manager build its list again and then read the kinds and windows from it.
 * Because the list is built for one moment, a change to the clock or the record shows only after a
 * rebuild. The later tests also cover remote updates, pausing and a second start.
 */
#include "schedule/event_manager.h"
#include "competitions/race/race_rules.h"

#include "config/const.h"
#include "config/registry/so_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/json.h"
#include "engine/host/clock.h"
#include "home/scenery/theme_list_data.h"
#include "schedule/event_list_data.h"
#include "schedule/weekly_events.h"
#include "support/booted_test.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using namespace testing;
using enum InGameEventType;

class SchedulerTest : public BootedTest {
 protected:
  SchedulerTest() { ReachEveryEvent(); }

  static EventManager& Manager() { return *EventManager::instance; }

  static void RebuildAt(DateTime now) {
    // The clock must be set first, since the list is made for the time it shows.
    Clock::SetManual(now);
    Manager().SetCurrentEventList();
  }

  // The default is evaluated at each call, so it gives the list as it stands then and needs a
  // manager that has been started.
  static std::vector<InGameEventType> Kinds(const std::vector<EventData>& events = Manager().currentEventList()) {
    std::vector<InGameEventType> kinds;
    for (const EventData& event : events) kinds.push_back(event.inGameEventType);
    return kinds;
  }
};

TEST_F(SchedulerTest, TheShippedScheduleFillsEveryDayOfALeapYear) {
  StartAtLevel(30);
  std::map<InGameEventType, DateTime> lastRun;
  for (DateTime day(2028, 1, 1, 12); day.Year() == 2028; day = day.AddDays(1)) {
    SCOPED_TRACE(day.ToString());
    RebuildAt(day);
    const auto kinds = Kinds();
    for (const InGameEventType kind : kinds) {
      ASSERT_EQ(std::ranges::count(kinds, kind), 1);
      ASSERT_GT(Manager().GetRemainTime(kind), 0);
      lastRun[kind] = day;
    }
    ASSERT_THAT(kinds, IsSupersetOf({CollectionEvent, CollectionCard}));
    // The season pass runs to the 24th and leaves the rest of each month free.
    ASSERT_EQ(Manager().GetCurrentEvent(SeasonPass).has_value(), day.Day() < 25);
    // Each card collection ends in an odd month, so one can span the turn of an even one.
    ASSERT_EQ(Manager().GetCurrentEvent(CollectionCard)->EndedTime().Month() % 2, 1);
    ASSERT_THAT(std::ranges::count_if(kinds, FindWeeklyEvent), AllOf(Ge(4), Le(7)));
    // A weekly event may not have had its turn in the first six days, and its last run would then
    // be an empty date. From the 7th on, a run on the 1st is six days back and still within the
    // limit.
    if (day.DayOfYear() < 7) continue;
    for (const WeeklyEvent& event : WeeklyEvents()) ASSERT_LT((day - lastRun[event.kind]).Days(), 7);
  }
}

TEST_F(SchedulerTest, TheCalendarHasEachSeasonsLookOnceAndNoDayThatSomeYearsLack) {
  StartAtLevel(30);
  // Multisets keep duplicates, so a look that stands twice in the calendar, or has no scenery to
  // go with it, makes the comparison below fail.
  std::multiset<EventName> looks;
  int collections = 0;
  for (const EventData& entry : SOManager::instance->m_EventListData->eventData) {
    SCOPED_TRACE(EnumName(entry.inGameEventType) + " " + EnumName(entry.eventName));
    for (const auto [month, day] :
         {std::pair(entry.startedMonth, entry.startedDay), {entry.endedMonth, entry.endedDay}}) {
      EXPECT_FALSE(month == 2 && day == 29);
    }
    if (entry.inGameEventType == ThemeChanging) looks.insert(entry.eventName);
    if (entry.inGameEventType == CollectionEvent) ++collections;
  }
  EXPECT_GE(collections, 2);
  std::multiset<EventName> decorated;
  for (const ThemeData& theme : SOManager::instance->m_ThemeListData->themeData) decorated.insert(theme.eventName);
  EXPECT_EQ(looks, decorated);
}

TEST_F(SchedulerTest, ReachingTheUnlockLevelOpensAWindowUnlessTheRuleIsRequired) {
  SetRemote("ftue_liveops_schedule_requirement", "true");
  StartAtLevel(Const::LEVEL_UNLOCK_THEMATIC_OFFER);
  EXPECT_THAT(Kinds(), ElementsAre(CollectXToken));
  SetRemote("ftue_liveops_schedule_requirement", "false");
  RebuildAt({2025, 3, 12, 12});
  // The window opens on the day of the rebuild and ends as the 15th begins. From noon on the 12th
  // that leaves 12 + 24 + 24 = 60 hours, the time expected below.
  EXPECT_THAT(Manager().GetCurrentEvent(ThematicOffer), Optional(FieldsAre(EventName::None, 12, 15, 3, 3, _, 2025)));
  EXPECT_NEAR(User::data->thematic_remain_time, 60 * 3600, 1);
  EXPECT_TRUE(Manager().IsIntroEvent());
}

TEST_F(SchedulerTest, TheCalendarLendsItsThemeButAJoinedWindowKeepsItsOwn) {
  StartAtLevel(30);
  RebuildAt({2025, 10, 21, 12});
  EXPECT_THAT(Manager().GetCurrentEvent(CollectXToken),
              Optional(FieldsAre(EventName::Halloween, 20, 24, 10, 10, _, _)));
  EXPECT_FALSE(Manager().GetCurrentEvent(ThematicOffer));

  // A Christmas name in October can only come from the joined window, which still holds the 21st
  // and so wins over the calendar's 20 to 24.
  User::data->last_joined_collect_token_event_name = "Christmas";
  User::data->last_joined_collect_token_startedtime = {2025, 10, 19};
  User::data->last_joined_collect_token_endedtime = {2025, 10, 22};
  Manager().SetCurrentEventList();
  EXPECT_THAT(Manager().GetCurrentEvent(CollectXToken),
              Optional(FieldsAre(EventName::Christmas, 19, 22, 10, 10, _, _)));
}

TEST_F(SchedulerTest, AClockSetBackStopsTheEventsThatCouldBeReplayed) {
  // The last play lies after the time at which the test starts, which is how a clock set back
  // shows itself.
  StartAtLevel(30, [](UserData& record) { record.SetLastPlayTime({2025, 4, 1}); });
  EXPECT_THAT(Kinds(), ElementsAre(JoyBundle, Racing));
}

TEST_F(SchedulerTest, ABattleOutlastsItsWindowAndIsFoughtOnceADay) {
  StartAtLevel(30, [](UserData& record) { record.battle_timeFinished = {2025, 3, 13, 10}; });
  // The time left runs to the end stored for the player's battle and not to the end of the event's
  // window.
  EXPECT_NEAR(Manager().GetRemainTime(BattleRoyale), 24 * 3600, 5);
  User::data->battle_done = true;
  User::data->last_battle_time = {2025, 3, 13, 11};
  RebuildAt({2025, 3, 13, 12});
  EXPECT_THAT(Kinds(), Not(Contains(BattleRoyale)));
  RebuildAt({2025, 3, 14, 12});
  EXPECT_THAT(Kinds(), Contains(BattleRoyale));
}

TEST_F(SchedulerTest, TheRemoteScheduleNeverTakesAnEventFromAPlayerWhoIsInIt) {
  // JoyBundle stays despite being switched off because the joined window, 11 to 15 March, is still
  // open. Racing has only a finished run, so it goes, and that run leaves the finished list with
  // it. The entry of an unknown name and the null must not keep the others from being read.
  SetRemote("setup_events", R"([{"eventType":"JoyBundle","isActive":false},{"eventType":"Racing","isActive":false},
      {"eventType":"25","isActive":false,"startedDay":"3"},{"eventType":"99"},{"eventType":"Nonsense"},null])");
  StartAtLevel(30, [](UserData& record) {
    record.last_joined_joy_bundle_event_startedtime = {2025, 3, 11};
    record.last_joined_joy_bundle_event_endedtime = {2025, 3, 15};
    record.finished_event_list = {
        {.startedDay = 3, .endedDay = 6, .startedMonth = 3, .endedMonth = 3, .inGameEventType = Racing}};
  });
  EXPECT_THAT(Kinds(), AllOf(IsSupersetOf({JoyBundle, BaristaCup}), Not(Contains(Racing))));
  EXPECT_FALSE(Manager().IsExistedFinishedEvent());

  // A refused update leaves the former one in force, so Racing is still off; "null" is accepted
  // and takes the remote settings away.
  EXPECT_THROW(Manager().UpdateFromJson("{}"), JsonError);
  EXPECT_FALSE(Manager().CheckActiveEvent(Racing));
  Manager().UpdateFromJson("null");
  EXPECT_TRUE(Manager().CheckActiveEvent(Racing));
}

TEST_F(SchedulerTest, AnUnlockLevelRisesOnlyForAPlayerWhoNeverJoined) {
  StartAtLevel(30, [](UserData& record) {
    record.race_ended_event_time = {2025, 1, 1};
    record.token = 1;
  });
  struct Case {
    const char* kind;
    int remote;
    // A reference, so that the comparison sees the value after the update and not the one from
    // when the table was built.
    const int& level;
    int expected;
  };
  using namespace Const;
  // The rows share one manager and build on each other: JoyBundle asked for 0 keeps the 40 of the
  // row before. Racing does not rise to 12, as the record tells of an earlier race, but it may
  // still fall to 5.
  for (const Case& test : std::initializer_list<Case>{
           {"Racing", 12, LEVEL_UNLOCK_LIVE_OPS_RACE_EVENT, 8},
           {"Racing", 5, LEVEL_UNLOCK_LIVE_OPS_RACE_EVENT, 5},
           {"JoyBundle", 40, LEVEL_UNLOCK_JOY_BUNDLE, 40},
           {"JoyBundle", 0, LEVEL_UNLOCK_JOY_BUNDLE, 40},
           {"ShowNoAds", 0, SHOW_NO_ADS, 4},
           {"LuckyWheel", 9, LEVEL_UNLOCK_LUCKY_WHEEL, 9},
           {"MetaBuild", 5, LEVEL_UNLOCK_BUILD, 3},
       }) {
    Manager().UpdateFromJson(fmt::format(R"([{{"eventType":"{}","unlockedLevel":{}}}])", test.kind, test.remote));
    EXPECT_EQ(test.level, test.expected) << test.kind << " " << test.remote;
  }
}

TEST_F(SchedulerTest, WhatEndsWhileTheGameIsClosedIsFinishedAtTheNextStart) {
  InEarlierRun([this] {
    StartAtLevel(30);
    // Pausing notes events as finished ahead of time, in case the game never comes back, and
    // resuming takes the notes away again.
    Pause();
    EXPECT_TRUE(Manager().IsExistedFinishedEvent());
    Resume();
    EXPECT_FALSE(Manager().IsExistedFinishedEvent());
  });
  // The clock for the second run has to be set before Start. By 15 March three of the noted events
  // are over, and only those may be in the list.
  options.now = DateTime(2025, 3, 15, 10);
  Start();
  UntilBooted();
  EXPECT_THAT(Kinds(User::data->finished_event_list), ElementsAre(CollectXToken, Racing, CoffeeMission));

  int emptied = 0;
  Manager().onFinishedListEmptied.Add(&App(), [&] { ++emptied; });
  for (const InGameEventType kind : {Racing, CollectXToken, CoffeeMission}) Manager().RemoveEventFromLists(kind);
  // The signal comes once, when the last of the three is removed, and not at each removal.
  EXPECT_EQ(emptied, 1);

  // Here the time passes while the game is open, and the events that ended are looked for after
  // the change of scene.
  Skip(24 * 3600);
  ScreenManager::Load("Game");
  UntilScene("Game");
  EXPECT_THAT(Kinds(User::data->finished_event_list), ElementsAre(BattleRoyale, StrawberryJuice));
}

}  // namespace
}  // namespace velmora
