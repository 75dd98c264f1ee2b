/*
 * Plays a player's visits to the home scene and checks what it shows, which taps it takes and what
 * it changes in the saved record. A test prepares the clock, remote values and record first, since
 * StartAtHome boots with them, then lets time pass before it taps or looks. Most tests call Settle
 * before acting, while those about the gate and the wheel's entrance skip it to catch home still
 * busy. The last two need no home and build a single node on the plain GameTest fixture.
 */
#include "home/home_test.h"

#include "core/localizes.h"
#include "core/refreshable_currency.h"
#include "home/navigation/home_item_transition.h"
#include "home/static.h"
#include "home/widgets/coin_status.h"
#include "home/widgets/move_ui.h"
#include "services/ads/ads_manager.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

TEST_F(HomeTest, ThePlayButtonStartsTheLevelWithoutSpendingALife) {
  StartAtHome(2);
  Settle();
  const int lives = User::data->heart;
  Tap("Level 2");
  UntilScene("Game");
  EXPECT_EQ(User::data->heart, lives);
}

TEST_F(HomeTest, WithoutLivesThePlayButtonOffersMore) {
  StartAtHome(2);
  Settle();
  User::data->heart = 0;
  Tap("PlayButton");
  UntilScreen("OutOfLives");
  EXPECT_EQ(Scenes::Current(), "Home");
}

TEST_F(HomeTest, ThePlayButtonWearsItsX2OnlyWhileRewardsAreDoubled) {
  StartAtHome(2, [](UserData& record) {
    record.is_in_double_reward_time = true;
    // The end lies 60 seconds after the start, so the check after Wait(2) falls inside the doubled
    // time and the one after Skip(60) falls past it.
    record.last_joined_time_double_reward_endedtime = Clock::Now().AddSeconds(60);
  });
  Wait(2);
  EXPECT_TRUE(Shows("x2"));
  Skip(60);
  Wait(2.1f);
  EXPECT_FALSE(Shows("x2"));
}

TEST_F(HomeTest, ALockedTabSaysWhyAndLeavesHomeSelected) {
  Reach({InGameEventType::DailyChallenge, InGameEventType::CollectionCard});
  StartAtHome(2);
  Settle();
  const std::pair<const char*, std::string> cases[] = {
      {"LeagueTabLock", Localizes::Get(LocalizedKey::MESSAGE_UNLOCKED_AT_LEVEL, 4)},
      {"ChallengeTabLock", Localizes::Get(LocalizedKey::MESSAGE_UNLOCKED_AT_LEVEL, 9)},
  };
  // A PlayButton that still takes taps is the sign that home stayed selected, and it leaves the
  // next lock within reach.
  for (const auto& [tab, reason] : cases) {
    Tap(tab);
    Wait(0.5f);
    EXPECT_TRUE(Shows(reason)) << tab;
    EXPECT_TRUE(CanTap("PlayButton"));
  }
}

TEST_F(HomeTest, TheGateHoldsPopupsBackForWhatComesFirst) {
  StartAtHome(2);
  const auto gate = MainPanel::Gate();
  EXPECT_NEAR(SecondsUntil(gate), 0.3f, 0.04f);

  struct Case {
    int level, tokens;
    bool leagueTutorialDone, leagueEnded, isOpen;
  };
  // Tokens close the gate at level 3, but not at level 4 once the tutorial is done. An ended
  // league closes it at level 9, yet not at level 3. The unfinished tutorial closes it at level 4
  // but no longer at level 9.
  for (const Case& with :
       {Case{3, 40, false, false, false}, Case{3, 0, false, true, true}, Case{4, 0, false, false, false},
        Case{4, 40, true, false, true}, Case{9, 0, false, false, true}, Case{9, 0, true, true, false}}) {
    User::data->SetLevelToShow(with.level);
    User::data->token = with.tokens;
    User::data->tutorial_completed = with.leagueTutorialDone;
    User::data->league_ended = with.leagueEnded;
    EXPECT_EQ(gate(), with.isOpen) << "level " << with.level << ", tokens " << with.tokens;
  }
}

TEST_F(HomeTest, TheWheelsEntranceBlocksTapsButAPauseNeverLeavesThemBlocked) {
  // The edit runs after StartAtHome's own defaults, so it overrides the unlocked wheel they set.
  StartAtHome(5, [](UserData& record) { record.wheel_unlocked = false; });
  Wait(1.2f);
  EXPECT_TRUE(User::data->wheel_unlocked);
  EXPECT_FALSE(CanTap("PlayButton"));
  Pause();
  Resume();
  EXPECT_TRUE(CanTap("PlayButton"));
}

class MidnightTest : public HomeTest, public testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(MidnightTest, BringsTheWheelBackOnlyForWhoHasUnlockedIt) {
  const auto [level, comesBack] = GetParam();
  // Midnight is 8 seconds away: Settle has to finish before it, and Wait(9) then crosses it.
  options.now = DateTime::ParseIso("2025-03-12T23:59:52");
  StartAtHome(level, [](UserData& record) {
    record.superwheel_purchase = true;
    record.last_spin_time = Clock::Now();
  });
  Settle();
  EXPECT_FALSE(CanTap("Spin"));
  Wait(9);
  EXPECT_EQ(CanTap("Spin"), comesBack);
}

// StartAtHome marks the wheel unlocked in both records, so the level alone makes the difference
// here.
INSTANTIATE_TEST_SUITE_P(Levels, MidnightTest, testing::Values(std::pair(2, false), std::pair(5, true)));

TEST_F(HomeTest, ASeasonDecoratesTheHomeBehindItsButtons) {
  options.now = DateTime::ParseIso("2025-12-24T10:00:00");
  StartAtHome(5);
  Settle();
  const auto theme = Scenes::FindNode("Theme");
  ASSERT_TRUE(theme);
  EXPECT_EQ(theme->SiblingIndex(), 0);
}

TEST_F(HomeTest, TheTabsStandClearOfTheBanner) {
  SetRemote("banner_start_lv", "2");
  StartAtHome(2);
  Wait(2);
  ASSERT_TRUE(Scenes::FindNode("Banner"));
  EXPECT_GE(Home().HomeNavigationBarComponent().node.WorldRect().min.y, AdsManager::GetAdHeight());
}

TEST_F(HomeTest, TheCoinsCountOnFromTheirLastValueWhateverTheLabelSays) {
  StartAtHome(2, [](UserData& record) { record.CoinTransaction(1234 - record.money); });
  Settle();
  Label& label = *Scenes::Find<CoinStatus>()->node.FindInChildren<Label>();
  label.SetText("...");
  User::data->CoinTransaction(5000);
  User::data->CoinTransaction(-4934);
  for (int frame = 0; frame < 35; ++frame) {
    Step();
    // The texts compare as strings, which matches number order because both bounds have the same
    // length and comma. The balance goes 1234, 6234, 1300, so showing the middle value would fail.
    // "..." sorts below "1,234", so the very first frame must already replace it.
    ASSERT_THAT(label.Text(), testing::AllOf(testing::Ge("1,234"), testing::Le("1,300")));
  }
  EXPECT_EQ(label.Text(), "1,300");
}

TEST_F(GameTest, APageThatIsStillLeavingTurnsBack) {
  auto& page = Node::Create("Page").Sized(720, 1600).Add<HomeItemTransition>();
  page.Hide();
  Wait(0.1f);
  page.Show();
  Wait(0.5f);
  EXPECT_TRUE(page.node.IsActive());
  EXPECT_EQ(page.node.AnchoredPosition().x, 0);
  EXPECT_EQ(page.node.Get<Group>()->Alpha(), 1);
}

TEST_F(GameTest, ASlidingElementKnowsItsPlaceBeforeItHasEverBeenActive) {
  auto& element = Node::Create("Element").Hidden().At(20, 265).Add<MoveUI>(MoveUI::Direction::Down);
  int arrivals = 0;
  element.EndMoveToAction = [&] { ++arrivals; };
  for (int i = 0; i < 2; ++i) {
    element.MoveToPosition();
    Wait(0.35f);
    EXPECT_EQ(element.node.AnchoredPosition(), Vec2(20, -400));
    element.node.SetActive(true);
    element.MoveBackPosition(0.2f);
    Wait(0.22f);
    EXPECT_EQ(element.node.AnchoredPosition(), Vec2(20, 265));
  }
  // The action is set once, before both rounds, and must not run again on the second.
  EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace velmora
