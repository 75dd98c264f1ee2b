// The greetings that wait at home, one after the other.
#include "home/home_test.h"
#include "ui/screens/screen_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// The share of the scene that the screen shields hide now: 0 with none, a shield's opacity with one.
float ShieldCover() {
  float through = 1;
  for (const auto& child : ScreenManager::CanvasNode().FindChild("Screens")->ChildList()) {
    if (!child->IsActive() || child->Get<ScreenController>() || !child->Get<UnscaledAnimation>()) continue;
    const auto group = child->Get<Group>();
    through *= 1 - child->Get<Image>()->Tint().a * (group ? group->Alpha() : 1);
  }
  return 1 - through;
}

class GreetingsTest : public HomeTest {};

// A record set right at the start, on the day that a week of the league is over: the results come first, and what
// the start has to tell waits for them, and stays until its Ok.
TEST_F(GreetingsTest, WhatTheStartTellsWaitsForTheLeaguesResultsAndStaysUntilItsOk) {
  StartAtHome(80, [](UserData& record) {
    record.current_avatar_id = -4;
    // The tests' clock starts in week 11.
    record.league_weekly_number = 10;
  });
  UntilScreen("Promoted");
  Back();
  WaitUntil("the way home", [this] { return CanTap("HomeTab"); });
  Tap("HomeTab");
  UntilScreen("Popup");
  EXPECT_TRUE(Shows(
      "Some numbers in your saved game were out of range and have been set right. Everything else has been kept."));
  Wait(3);
  EXPECT_EQ(Screens(), std::vector<std::string>{"Popup"});
  Tap("Ok");
  // The greetings after it come in their turn.
  WaitUntil("the next greeting", [this] { return !TopScreen().empty() && TopScreen() != "Popup"; });
}

// One shield at a time: as one greeting hands over to the next, the scene behind stays as visible as behind one.
TEST_F(GreetingsTest, AHandOverBetweenGreetingsIsNeverDarkerThanOneShield) {
  Reach({InGameEventType::DailyLogin});
  StartAtHome(30, [](UserData& record) {
    record.starterpack_remain_time = 0;
    record.daysReceived = std::vector<int>(record.daysReceived.size());
    record.lastReceiveDay = DateTime::Epoch();
  });
  WaitUntil("the first greeting", [this] { return !TopScreen().empty() && ScreenManager::TakesInput(); });
  const float oneShield = ShieldCover();
  ASSERT_GT(oneShield, 0.5f);
  float darkest = 0;
  int handOvers = 0;
  for (int greeting = 0; greeting < 6 && !TopScreen().empty(); ++greeting) {
    WaitUntil("the greeting", [] { return ScreenManager::TakesInput(); });
    const std::string shown = TopScreen();
    Back();
    for (int frame = 0; frame < 90; ++frame) {
      Step();
      darkest = std::max(darkest, ShieldCover());
    }
    if (!TopScreen().empty() && TopScreen() != shown) ++handOvers;
  }
  EXPECT_GE(handOvers, 1);
  EXPECT_LE(darkest, oneShield + 0.001f);
}

}  // namespace
}  // namespace velmora
