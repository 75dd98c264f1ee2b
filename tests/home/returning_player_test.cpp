#include "engine/base/enum_names.h"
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

}  // namespace
}  // namespace velmora
