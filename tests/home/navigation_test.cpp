#include "home/home_test.h"

namespace velmora {
namespace {

Node& Page(std::string_view name) { return *Scenes::Find<HomeController>()->node.FindDescendant(name); }

TEST_F(HomeTest, PagesSlideInFromTheirTabsSideAndShutTheGate) {
  StartAtHome(2);
  Settle();
  Events();
  Tap("CoinPill");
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

}  // namespace
}  // namespace velmora
