/*
 * Checks how the home scene moves between its pages: the slide and the gate that shuts during it,
 * the raised tab's size, the forced move to the league, and pairs of quick taps. The tests tap
 * real controls, then read page positions, CanTap and the navigation bar's index. The timing
 * matters, since several checks have to fall in the middle of a slide.
 */
#include "home/home_test.h"

namespace velmora {
namespace {

Node& Page(std::string_view name) { return *Scenes::Find<HomeController>()->node.FindDescendant(name); }

TEST_F(HomeTest, PagesSlideInFromTheirTabsSideAndShutTheGate) {
  StartAtHome(2);
  Settle();
  // Empties the event log, so the first event read later belongs to the tap on the coins.
  Events();
  Tap("CoinPill");
  // Still inside the slide: the shop comes from the left as the home page leaves to the right.
  // After 0.3 seconds more the home page is off.
  Wait(0.1f);
  EXPECT_LT(Page("ShopPage").AnchoredPosition().x, 0);
  EXPECT_GT(Page("HomePage").AnchoredPosition().x, 0);
  EXPECT_FALSE(CanTap("HomeTab"));
  EXPECT_FALSE(Panel().CheckShowCondition());
  Wait(0.3f);
  EXPECT_FALSE(Page("HomePage").IsActive());
  const auto events = Events();
  ASSERT_FALSE(events.empty());
  EXPECT_THAT(events.front()["params"].Dump(), testing::HasSubstr("IAPShop"));

  Tap("HomeTab");
  Settle();
  EXPECT_FALSE(Page("ShopPage").IsActive());
  EXPECT_TRUE(Panel().CheckShowCondition());
}

TEST_F(HomeTest, TheRaisedTabFollowsTheWindowsWidth) {
  StartAtHome(2);
  Settle();
  Display::SetSize({900, 1600});
  Step(3);
  const Rect tab = Scenes::FindNode("HomeTab")->WorldRect();
  EXPECT_NEAR(tab.Width(), 900 * HomeNavigationBar::kActiveShare, 1);
  EXPECT_NEAR(Scenes::FindNode("Indicator")->WorldRect().Center().x, 450, 1);
}

TEST_F(HomeTest, AnEndedWeekLeadsToTheLeagueWithTheButtonsHeld) {
  StartAtHome(6);
  Settle();
  User::data->league_ended = true;
  Home().CheckShowLeague();
  EXPECT_FALSE(CanTap("PlayButton"));
  const auto& bar = Home().HomeNavigationBarComponent();
  EXPECT_NEAR(SecondsUntil([&] { return bar.LastIndex() == int(TopView::LEADERBOARD); }), 0.3f, 0.04f);
  EXPECT_FALSE(CanTap("HomeTab"));
}

// Two controls pressed together: whatever the first one hid comes back with the second's page, or after it.
class TwoTapsTest : public HomeTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(TwoTapsTest, LeaveAWayBackToALevel) {
  const auto [first, second] = GetParam();
  StartAtHome(6);
  Settle();
  const Json look = Look();
  // Both positions come from the snapshot taken before the first tap, since that tap may hide the
  // second control.
  const auto where = [&](std::string_view name) {
    for (const Json& button : look["buttons"].Items()) {
      if (button["name"].AsString() == name) return Vec2(button["x"].AsFloat(), button["y"].AsFloat());
    }
    ADD_FAILURE() << "no control " << name;
    return Vec2();
  };
  Tap(where(first));
  Tap(where(second));
  Wait(2);
  // Up to six moves, preferring the home tab, then a visible Back button, and the back key just
  // for an open screen.
  for (int move = 0; move < 6 && !CanTap("PlayButton"); ++move) {
    if (CanTap("HomeTab")) {
      Tap("HomeTab");
    } else if (CanTap("Back")) {
      Tap("Back");
    } else if (!TopScreen().empty()) {
      Back();
    }
    Wait(2);
  }
  ASSERT_TRUE(CanTap("PlayButton")) << Look().Dump();
  Tap("PlayButton");
  UntilScene("Game");
}

INSTANTIATE_TEST_SUITE_P(Home, TwoTapsTest,
                         testing::Values(std::pair{"ViewMap", "LeagueTab"}, std::pair{"ViewMap", "ShopTab"},
                                         std::pair{"ViewMap", "HomeTab"}, std::pair{"LeagueTab", "ViewMap"},
                                         std::pair{"ShopTab", "ViewMap"}));

}  // namespace
}  // namespace velmora
