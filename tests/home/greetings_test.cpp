// The greetings that wait at home, one after the other.
#include "home/home_test.h"

namespace velmora {
namespace {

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

}  // namespace
}  // namespace velmora
