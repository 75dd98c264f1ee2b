#include "engine/base/enum_names.h"
#include "home/buttons/home_slots.h"
#include "home/home_test.h"
#include "schedule/event_manager.h"

namespace velmora {
namespace {

using namespace testing;
using enum InGameEventType;

// A player who was last at home on a Sunday before Christmas, with every event within reach, and comes back later.
class ReturningPlayerTest : public HomeTest {
 protected:
  ReturningPlayerTest() {
    ReachEveryEvent();
    // No week of the league ends to greet the player.
    Const::LEVEL_UNLOCK_LEAGUE = 1000;
  }

  // The caption of each control at home that a tap would reach.
  std::map<std::string, std::string> Buttons() const {
    std::map<std::string, std::string> texts;
    const Json look = Look();
    for (const Json& button : look["buttons"].Items()) {
      const Json name = button["name"];
      const Json text = button["text"];
      if (name.IsString() && text.IsString()) texts[name.AsString()] = text.AsString();
    }
    return texts;
  }

  // Each ended run in the saved record with the days on which it ran, "2026-12-01 2026-12-25".
  static std::map<std::string, std::string> EndedRuns() {
    std::map<std::string, std::string> runs;
    const auto saved = Saved();
    for (const EventData& run : saved->finished_event_list) {
      runs[EnumName(run.inGameEventType)] =
          run.StartedTime().ToIso().substr(0, 10) + " " + run.EndedTime().ToIso().substr(0, 10);
    }
    return runs;
  }

  void ComeBackOn(std::string_view day, const std::function<void()>& look) {
    options.now = DateTime::ParseIso(std::string(day) + "T10:00:00");
    InEarlierRun([&] {
      Start();
      UntilScene("Home");
      Wait(2);
      look();
    });
  }
};

// The runs that ended while the player was away keep the dates on which they ran when the year turns, and are shown as
// ended when their kind runs again on the same days of the next year.
TEST_F(ReturningPlayerTest, RunsThatEndedBeforeTheYearsTurnKeepTheirDates) {
  options.now = DateTime::ParseIso("2026-12-20T10:00:00");
  InEarlierRun([&] {
    // Level 20 opens the bridge, which the player met in an earlier week.
    StartAtHome(20, [](UserData& record) { record.bomb_started_event_time = DateTime(2024, 12, 29); });
    Wait(5);
  });
  const std::map<std::string, std::string> ranBeforeChristmas = {
      {"SeasonPass", "2026-12-01 2026-12-25"},
      {"WinStreak", "2026-12-18 2026-12-22"},
      {"BombBridge", "2026-12-20 2026-12-23"},
      {"DiggingEvent", "2026-12-19 2026-12-23"},
  };
  ComeBackOn("2027-01-05", [&] {
    const auto ended = EndedRuns();
    EXPECT_THAT(ended, IsSupersetOf(ranBeforeChristmas));
    EXPECT_THAT(ended, IsSupersetOf({Pair("CollectionEvent", "2026-12-01 2027-01-01"),
                                     Pair("CollectionCard", "2026-11-01 2027-01-01")}));
    for (const auto& [kind, days] : ended) {
      EXPECT_LT(days.substr(0, 10), days.substr(11)) << kind;
      EXPECT_LE(days.substr(11), "2027-01-05") << kind;
    }
  });

  // December again: the season pass runs on the same days as the one that ended a year ago, which is shown first.
  options.now = DateTime::ParseIso("2027-12-05T10:00:00");
  Start();
  UntilScene("Home");
  CloseGreetings();
  EXPECT_THAT(EndedRuns(), IsSupersetOf(ranBeforeChristmas));
  const auto buttons = Buttons();
  for (const char* name : {"SeasonPass", "WinStreak", "BombBridge", "DiggingEvent", "CollectionEvent"}) {
    EXPECT_THAT(buttons, Contains(Pair(name, "Finished")));
  }

  // Its end retired, this December's pass stays on, to be shown once the other ended runs have been.
  Tap("SeasonPass");
  UntilScreen("SeasonPassIntro");
  Back();
  Wait(2);
  EXPECT_FALSE(EndedRuns().contains("SeasonPass"));
  const auto pass = EventManager::instance->GetCurrentEvent(SeasonPass);
  ASSERT_TRUE(pass);
  EXPECT_EQ(pass->EndedTime(), DateTime(2027, 12, 25));
}

// A returning player met runs that had ended while he was away, and had begun again since.
struct Return {
  const char* left;
  const char* back;
  int level;
  /// The kinds whose ended runs wait at home, in the order in which the player closes them after the first.
  std::vector<InGameEventType> ended;
  /// What each button reads once every ended run has been closed: the run that has begun since.
  std::map<std::string, std::string> running;
};

// A level-80 player at home on a Saturday, back on the next one: the win streak, the juice, the digging and the
// battle royale have ended and begun again, and the barista cup has begun.
const Return kWeekAway{
    .left = "2025-03-15",
    .back = "2025-03-22",
    .level = 80,
    .ended = {WinStreak, StrawberryJuice, DiggingEvent, BattleRoyale},
    .running = {{"WinStreak", "2d13h"},
                {"StrawberryJuice", "13h59m"},
                {"DiggingEvent", "3d13h"},
                {"BattleRoyale", "Join"},
                {"BaristaCup", "2d13h"}},
};
// A level-20 player at home before Christmas, back a year later in December.
const Return kYearAway{
    .left = "2026-12-20",
    .back = "2027-12-05",
    .level = 20,
    .ended = {SeasonPass, WinStreak, BombBridge, DiggingEvent, CollectionEvent},
    .running = {{"SeasonPass", "19d13h"},
                {"WinStreak", "1d13h"},
                {"DiggingEvent", "2d13h"},
                {"BombBridge", "Play"},
                {"BaristaCup", "1d13h"}},
};

class RetiredRunTest : public ReturningPlayerTest,
                       public WithParamInterface<std::tuple<const Return*, InGameEventType>> {
 protected:
  const Return& Away() const { return *std::get<0>(GetParam()); }
  InGameEventType First() const { return std::get<1>(GetParam()); }

  // The buttons of the kinds whose ended runs are still to be shown.
  static std::set<std::string> WaitingEnds() {
    std::set<std::string> names;
    const auto saved = Saved();
    for (const EventData& run : saved->finished_event_list) names.insert(HomeSlots::Name(run.inGameEventType));
    return names;
  }

  // Taps the ended run's button and closes what it opens, and what follows it.
  void CloseTheEnd(InGameEventType kind) {
    const std::string name = HomeSlots::Name(kind);
    ASSERT_TRUE(CanTap(name)) << name;
    Tap(name);
    Wait(2);
    for (int screen = 0; screen < 6 && !TopScreen().empty(); ++screen) {
      Back();
      Wait(2);
    }
    ASSERT_EQ(TopScreen(), "") << "after the end of " << name;
    EXPECT_FALSE(WaitingEnds().contains(name)) << name << " is retired";
  }

  // Only a button whose ended run waits reads "Finished"; the others show their runs or wait hidden.
  void ExpectNothingFinishedThatRuns(const std::string& after) {
    const std::set<std::string> waiting = WaitingEnds();
    for (const auto& [name, text] : Buttons()) {
      if (text == "Finished") EXPECT_TRUE(waiting.contains(name)) << name << " reads \"Finished\" after " << after;
    }
  }
};

// Whichever ended run is closed first, its button never reads "Finished" over the run that has begun since: it hides
// while other ended runs wait, and once the last is closed every button shows its running run.
TEST_P(RetiredRunTest, AButtonWhoseEndedRunIsRetiredShowsTheRunThatHasBegunSinceOrWaitsHidden) {
  options.now = DateTime::ParseIso(std::string(Away().left) + "T10:00:00");
  InEarlierRun([&] {
    StartAtHome(Away().level, [](UserData& record) { record.bomb_started_event_time = DateTime(2024, 12, 29); });
    Wait(5);
  });
  options.now = DateTime::ParseIso(std::string(Away().back) + "T10:00:00");
  Start();
  UntilScene("Home");
  CloseGreetings();
  const auto shown = Buttons();
  for (const InGameEventType kind : Away().ended) {
    EXPECT_THAT(shown, Contains(Pair(HomeSlots::Name(kind), "Finished")));
  }

  std::vector<InGameEventType> order{First()};
  for (const InGameEventType kind : Away().ended) {
    if (kind != First()) order.push_back(kind);
  }
  for (const InGameEventType kind : order) {
    const bool isLast = kind == order.back();
    CloseTheEnd(kind);
    ExpectNothingFinishedThatRuns(HomeSlots::Name(kind) + "'s end is closed");
    if (isLast) break;
    // A run that has not been introduced waits for the ended runs.
    for (const auto& [name, text] : Away().running) {
      if (!WaitingEnds().contains(name)) EXPECT_FALSE(CanTap(name)) << name << " shows while ended runs wait";
    }
  }
  const auto after = Buttons();
  for (const auto& [name, text] : Away().running) EXPECT_THAT(after, Contains(Pair(name, text)));
}

INSTANTIATE_TEST_SUITE_P(EachKind, RetiredRunTest,
                         testing::Values(std::tuple(&kWeekAway, WinStreak), std::tuple(&kWeekAway, StrawberryJuice),
                                         std::tuple(&kWeekAway, DiggingEvent), std::tuple(&kWeekAway, BattleRoyale),
                                         std::tuple(&kYearAway, SeasonPass), std::tuple(&kYearAway, WinStreak),
                                         std::tuple(&kYearAway, BombBridge), std::tuple(&kYearAway, DiggingEvent),
                                         std::tuple(&kYearAway, CollectionEvent)),
                         [](const testing::TestParamInfo<RetiredRunTest::ParamType>& info) {
                           return std::string(std::get<0>(info.param) == &kWeekAway ? "WeekAway" : "YearAway") +
                                  EnumName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace velmora
