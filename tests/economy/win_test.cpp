/*
 * Wins short levels and checks what the win pays, what the screen shows and what has been saved.
 * Rewards are compared with the amounts that the game itself reports, multiplied by the double
 * reward time and by the video that the player may watch. AdsManager::nextRVeCPM decides which
 * video offer appears: a high value brings RVx4, and without it the offer is RVx2.
 */
#include "economy/double_reward/double_reward_rules.h"
#include "economy/level_end_fixture.h"
#include "levels/level_json.h"
#include "services/ads/ads_manager.h"

namespace velmora {
namespace {

using WinTest = LevelEndFixture;

TEST_F(WinTest, TheRewardsAreShownThePiggyIsFedAndContinueLeadsOn) {
  StartAt(2);
  WinALevel();
  // The coins are already in the balance here. Finding the same number at home shows that Continue
  // does not pay them again.
  const int coins = Player().money;
  Back();
  WaitUntil("the button", [&] { return CanTap("Continue"); });
  EXPECT_TRUE(Shows("Level 2"));
  EXPECT_TRUE(Shows(fmt::format("x{}", Game().NumCoin())));
  EXPECT_TRUE(Shows(fmt::format("x{}", Game().NumToken())));
  EXPECT_THAT(Saved()->piggy_saving_amount, testing::AllOf(testing::Ge(90), testing::Le(109)));
  TapWhenShown("Continue");
  UntilScene("Home");
  EXPECT_EQ(Player().money, coins);
}

TEST_F(WinTest, ThePiggyFillsToItsBrimAndAFullOneStillLetsTheScreenGoOn) {
  // Ten coins below the brim. A win feeds at least 90, so the first one must stop at 2,000, and
  // the second finds the pot full and must leave the date alone.
  StartAt(2, [](UserData& record) { record.piggy_saving_amount = 1990; });
  std::vector<DateTime> fullDates;
  for (int win = 0; win < 2; ++win) {
    WinALevel();
    WaitUntil("the button", [&] { return CanTap("Continue"); });
    EXPECT_EQ(Saved()->piggy_saving_amount, 2000);
    fullDates.push_back(Saved()->piggy_last_full_date);
  }
  EXPECT_EQ(fullDates[0].Date(), Clock::Today());
  EXPECT_EQ(fullDates[1], fullDates[0]);
}

TEST_F(WinTest, DoubleRewardTimeDoublesTheTokensSavedWithTheWin) {
  StartAt(5);
  ActivateDoubleReward();
  PlayOneTray();
  Send(0);
  WaitUntil("the win", [] { return GameController::instance->IsGameOver; });
  EXPECT_EQ(Saved()->token, 2 * Game().NumToken());
  EXPECT_EQ(Saved()->level_to_show, 6);
}

TEST_F(WinTest, BalancesAndLevelsAtTheirLargestStayThere) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  StartAt(5, [](UserData& record) {
    // Adds exactly what is missing to reach the largest int. One more coin added without a limit
    // would overflow.
    record.CoinTransaction(kLargest - record.money);
    record.token = kLargest;
    record.win_count = record.first_try_win = kLargest;
  });
  User::data->SetLevelToShow(kLargest);
  User::data->level = kLargest;
  WinALevel();
  WaitUntil("the coins", [] { return Saved()->level_to_show == kLargest && Saved()->money == kLargest; });
  EXPECT_EQ(Saved()->token, kLargest);
  EXPECT_EQ(Saved()->level, kLargest);
  EXPECT_EQ(Saved()->win_count, kLargest);
  EXPECT_EQ(Saved()->first_try_win, kLargest);
}

TEST_F(WinTest, AVideoMultipliesTheDoubledRewardsOnce) {
  StartAt(5);
  ActivateDoubleReward();
  AdsManager::nextRVeCPM = 1000;
  WinALevel();
  const auto before = Saved();
  TapWhenShown("RVx4");
  Wait(12);
  // The win has already paid the doubled reward once. The fourfold video adds the three missing
  // shares, 3 * 2 = 6 times the base, and the screen shows the total of 8.
  EXPECT_EQ(Saved()->money, before->money + 3 * 2 * Game().NumCoin());
  EXPECT_EQ(Saved()->token, before->token + 3 * 2 * Game().NumToken());
  EXPECT_EQ(Saved()->league_score, before->league_score + 3 * 2);
  EXPECT_TRUE(Shows(fmt::format("x{}", 8 * Game().NumCoin())));
  EXPECT_FALSE(CanTap("RVx2") || CanTap("RVx4"));
}

TEST_F(WinTest, TheBetterMultiplierGivesWayWhenItRunsOutOrItsVideoFails) {
  StartAt(5);
  Set("advertOutcome", R"("skip")");
  for (const bool watches : {false, true}) {
    PlayOneTray();
    AdsManager::nextRVeCPM = 1000;
    Send(0);
    WaitUntil("the offer", [&] { return CanTap("RVx4"); });
    Wait(1);
    EXPECT_FALSE(CanTap("RVx2"));
    const int coins = Player().money;
    if (watches) Tap("RVx4");
    // The first round lets the offer run out: with the second waited above it has had 10.5
    // seconds. In the second round the skipped video takes it away almost at once.
    Wait(watches ? 0.5f : 9.5f);
    EXPECT_TRUE(CanTap("RVx2"));
    EXPECT_FALSE(CanTap("RVx4"));
    EXPECT_EQ(Player().money, coins);
    AdsManager::nextRVeCPM = 0;
  }
}

TEST_F(WinTest, DoubleRewardsLastTenMinutesFromTheVideo) {
  StartAt(2);
  // 600 seconds use up the ten minutes. The second jump puts the clock back by a minute, which
  // must end the doubling too and not lengthen it.
  for (const double jump : {600.0, -60.0}) {
    AdsManager::nextRVeCPM = 1000;
    LoadLevel(LevelToJson(Layers({{Tray(Red, 0)}})));
    UntilScreen("TimeDoubleReward");
    Tap("Activate");
    UntilReady();
    Wait(2);
    EXPECT_EQ(RewardFactor(), 2);
    Skip(jump);
    Wait(1.1f);
    EXPECT_EQ(RewardFactor(), 1);
  }
}

}  // namespace
}  // namespace velmora
