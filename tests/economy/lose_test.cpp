/*
 * Checks the ways out of a stuck or lost level, by playing on, giving up, retrying or leaving, and
 * what each costs in coins, adverts and lives. Most tests put one tray on the board, force the
 * failure through the fixture instead of playing to it, and then answer the screens by button or
 * back key. A loss takes its life after a short delay, so the moment of a tap matters too.
 */
#include "economy/level_end_fixture.h"
#include "economy/lose/warning_heart_controller.h"
#include "levels/level.h"
#include "levels/level_json.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using LoseTest = LevelEndFixture;

TEST_F(LoseTest, PlayingOnCostsTheAttemptsPriceOrAVideo) {
  StartAt(2);
  PlayOneTray();
  const int slots = Board().slots;
  SetCoins(300);
  GetStuck();
  Tap("PlayOn");
  UntilReady();
  EXPECT_EQ(Saved()->money, 0);
  EXPECT_EQ(Board().slots, slots + 1);

  // The price rises with the attempt: 300 paid for the first, but 599 does not pay for the second.
  SetCoins(599);
  GetStuck();
  Tap("PlayOn");
  WaitUntil("a store", [&] { return Screens().size() == 2; });
  UntilScreen(TopScreen());
  Back();
  UntilScreen("LoseWarning");
  Set("advertOutcome", R"("skip")");
  Tap("Video");
  Wait(0.5f);
  // A skipped video must not revive the level.
  EXPECT_TRUE(Board().over);
  Set("advertOutcome", R"("reward")");
  Tap("Video");
  UntilReady();
  EXPECT_EQ(Board().slots, slots + 2);
  EXPECT_EQ(Player().money, 599);
  EXPECT_EQ(Player().heart, 5);
}

TEST_F(LoseTest, GivingUpShowsEachLossAndThenCostsOneLife) {
  Reach({InGameEventType::CollectXToken});
  StartAt(2, [](UserData& record) { record.inCollectTokenEventTime = true; });
  PlayOneTray();
  Game().OnCollectTokenEvent();
  GetStuck();
  Back();
  Wait(1);
  // The first back only shows the token that giving up forfeits; the loss is not counted yet.
  EXPECT_TRUE(Shows("x 1"));
  EXPECT_EQ(Player().lose_count, 0);
  Back();
  UntilScreen("GameLose");
  Back();
  Wait(1);
  EXPECT_EQ(Saved()->heart, 4);
  Tap("Home");
  UntilScene("Home");
  // Still four: going home must not charge a second time for the same loss.
  EXPECT_EQ(Player().heart, 4);
  EXPECT_EQ(User::lossCount, 1);
}

TEST_F(LoseTest, AQuickRetryDoesNotSaveTheLastLife) {
  StartAt(2, [](UserData& record) {
    record.heart = 1;
    // With the one-time refill already used, closing the out-of-lives popup leads straight home.
    record.hasReceivedTurnOnNotiRefill = true;
  });
  LoseALevel();
  ASSERT_EQ(Player().heart, 1) << "The tap must come before the delay is over.";
  Tap("Retry");
  UntilScreen("OutOfLives");
  Wait(1);
  EXPECT_EQ(CountEvents(R"("lose")"), 1);
  Back();
  UntilScene("Home");
}

TEST_F(LoseTest, TheFifthLossBringsAnOfferAndAHardLevelAlwaysDoes) {
  SetRemote("whale_user", R"({"hard_level_fail_offer":"poor_pack"})");
  StartAt(2);
  for (const int losses : {3, 4}) {
    PlayOneTray();
    // The counter holds the losses before this one, so 4 makes this the fifth. It is back at zero
    // once the offer has come.
    User::lossCount = losses;
    GetStuck();
    EXPECT_EQ(CanTap("Buy fail.offer"), losses == 4);
  }
  EXPECT_EQ(User::lossCount, 0);

  PlayOneTray();
  Game().CurrentLevel()->m_IsHardLevel = true;
  SetCoins(0);
  GetStuck();
  Tap("Buy hard.level.fail.offer.small");
  UntilScreen("RewardPopup");
  Back();
  UntilScreen("LoseWarning");
  Tap("PlayOn");
  UntilReady();
}

TEST_F(LoseTest, TheFailAdvertPlaysFromItsStartLevelBeforeTheRetry) {
  SetRemote("interstitial_start_lv", "2");
  StartAt(2);
  // This advert stays open until Continue is tapped, so the lost level must still exist after
  // three seconds.
  Set("advertOutcome", R"("ask")");
  LoseALevel();
  const Handle<GameController> lostLevel = Game();
  Tap("Retry");
  Wait(3);
  EXPECT_TRUE(lostLevel);
  TapWhenShown("Continue");
  UntilScreen("NoAds");
  Back();
  WaitUntil("the next try", [&] { return !lostLevel; });
  EXPECT_EQ(Player().heart, 4);
}

TEST_F(LoseTest, LeavingCostsALifeAndStayingNothing) {
  StartAt(2);
  PlayOneTray();
  int quits = 0;
  const auto ask = [&] {
    ScreenManager::Add<WarningHeartController>({}, [&](auto& popup) { popup.Init([&] { ++quits; }, {}); });
    UntilScreen("WarningHeart");
  };
  ask();
  Back();
  UntilReady();
  EXPECT_EQ(Player().heart, 5);
  ask();
  Tap("Leave");
  UntilScene("Home");
  // One call from two popups: staying did not run the leave callback.
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(Saved()->heart, 4);
}

TEST_F(LoseTest, AHardLevelIsAnnouncedAndLeavesNothingBehind) {
  StartAt(2);
  DataLevel level = Layers({{Tray(Red, 0)}});
  level.hard = true;
  LoadLevel(LevelToJson(level));
  UntilScreen("HardLevelWarning");
  Back();
  // The back key must not cut the announcement short; it goes by itself.
  Wait(0.5f);
  EXPECT_EQ(TopScreen(), "HardLevelWarning");
  UntilNoScreen();
  Wait(0.6f);
  EXPECT_TRUE(Shows("Hard"));
  EXPECT_FALSE(Game().WarningHardLevelImage);
}

}  // namespace
}  // namespace velmora
