/*
 * Checks how lives are lost, regained with time, refilled and made unlimited, and what of it is
 * stored. The tests call HeartManager directly or work the out-of-lives popup by its buttons.
 * Player() is the live record and Saved() the stored one, so a check on Saved() also shows that
 * the change was written.
 */
#include "economy/level_end_fixture.h"
#include "economy/lives/heart_manager.h"
#include "economy/lives/out_of_lives_controller.h"

namespace velmora {
namespace {

class LivesTest : public LevelEndFixture {
 protected:
  // The clock jumps while the game is paused, so the span counts as time away, not as play.
  void BeAway(double seconds) {
    Pause();
    Skip(seconds);
    Resume();
    Step();
  }
  void OpenPopup(int lives, int coins) {
    StartAt(2, [&](UserData& record) { record.heart = lives; });
    SetCoins(coins);
    OutOfLivesController::Open();
    UntilScreen("OutOfLives");
  }
};

TEST_F(LivesTest, ANewPlayerGetsFiveOnceAndStartsInALevel) {
  Start();
  UntilScene("Game");
  EXPECT_EQ(Saved()->heart, 5);
  EXPECT_EQ(CountEvents("HEART_MANAGER"), 1);
}

TEST_F(LivesTest, TimeAwayIsCredited) {
  StartAt(2);
  struct Case {
    int lives, timer;
    double away;
    int livesAfter, timerAfter;
  };
  // One life, 250 seconds to go, 1000 away: 250 bring the second life, 600 the third, and the 150
  // left over take the new timer from 600 to 450. A clock set back changes nothing, and an absence
  // too long for a 32-bit int still stops at five lives.
  for (const Case& c : {Case{1, 250, 1000, 3, 450}, Case{1, 250, 100, 1, 150}, Case{1, 250, 250, 2, 600},
                        Case{1, 250, -5000, 1, 250}, Case{0, 1, 4e9, 5, 600}}) {
    SCOPED_TRACE(c.away);
    Player().heart = c.lives;
    Player().heart_remain_time = c.timer;
    BeAway(c.away);
    EXPECT_EQ(Player().heart, c.livesAfter);
    EXPECT_NEAR(Player().heart_remain_time, c.timerAfter, 1);
  }
}

TEST_F(LivesTest, TheTickBringsALifeBackAndTakesThoseOfAnEndedGoldPass) {
  Reach({InGameEventType::SeasonPass});
  StartAt(2);
  HeartManager::LoseHeart("lose");
  EXPECT_EQ(Player().heart_remain_time, 600);
  Player().heart_remain_time = 2;
  Wait(2.1f);
  EXPECT_EQ(Saved()->heart, 5);

  Player().SetLevelToShow(100);
  Player().season_pass_gold_pass_unlocked = true;
  Player().last_joined_season_pass_event_endedtime = Clock::Now().AddSeconds(2);
  // The gold pass raises the limit from five to eight, so nine more lives give only eight.
  HeartManager::AddHeart(9, "test");
  EXPECT_EQ(Player().heart, 8);
  Wait(3.1f);
  EXPECT_EQ(Player().heart, 5);
}

TEST_F(LivesTest, UnlimitedLivesAddUpCostNothingAndEndFull) {
  StartAt(2, [](UserData& record) { record.heart = 1; });
  HeartManager::SetUnlimited(60);
  HeartManager::SetUnlimited(60);
  HeartManager::LoseHeart("lose");
  EXPECT_EQ(Player().heart, 5);
  // Two grants of 60 make 120 seconds, so 20 remain after 100 away; the next 100 run past the end.
  BeAway(100);
  EXPECT_NEAR(Player().heart_unlimited_remain_time, 20, 1);
  BeAway(100);
  EXPECT_FALSE(Saved()->heart_unlimited);
  EXPECT_EQ(Saved()->heart, 5);
}

TEST_F(LivesTest, AnySaveCarriesTheTimeSoThatACrashChargesNoSpanTwice) {
  StartAt(2, [](UserData& record) { record.offline_time = Clock::Now().AddDays(-3); });
  // Had the save kept the old time, the next start would count the three days again.
  EXPECT_LT((Clock::Now() - Saved()->offline_time).TotalMinutes(), 1);
  Wait(5);
  HeartManager::SetUnlimited(3600);
  EXPECT_LE((Clock::Now() - Saved()->offline_time).TotalSeconds(), 1.1);
}

TEST_F(LivesTest, ARefillChargesOnceForTheMissingLivesAndIsSaved) {
  OpenPopup(3, 450);
  EXPECT_FALSE(CanTap("FreeLife"));
  Tap("Refill");
  // Two missing lives at 100 coins each. The second tap comes before the popup has gone and must
  // not charge again.
  EXPECT_EQ(Saved()->money, 250);
  EXPECT_EQ(Saved()->heart, 5);
  Tap("Refill");
  UntilNoScreen();
  EXPECT_EQ(Player().money, 250);
}

TEST_F(LivesTest, WithoutCoinsTheStoreOpensAndAVideoGivesOneLife) {
  // Five lives cost 500, so 499 is one coin short.
  OpenPopup(0, 499);
  Tap("Refill");
  WaitUntil("a store", [&] { return Screens().size() == 2; });
  UntilScreen(TopScreen());
  Back();
  TapWhenShown("FreeLife");
  UntilNoScreen();
  EXPECT_EQ(Player().heart, 1);
  EXPECT_EQ(Player().money, 499);
}

TEST_F(LivesTest, TheFirstCloseWithoutLivesRefillsThemForEitherAnswer) {
  OpenPopup(0, 0);
  for (const char* answer : {"Close", "OK"}) {
    Back();
    UntilScreen("PopupNotification");
    Tap(answer);
    UntilNoScreen();
    EXPECT_EQ(Saved()->heart, 5);
    EXPECT_TRUE(Saved()->hasReceivedTurnOnNotiRefill);

    // The refill is given once, so its flag is cleared by hand before the second answer is tried.
    Player().heart = 0;
    Player().hasReceivedTurnOnNotiRefill = false;
    OutOfLivesController::Open();
    UntilScreen("OutOfLives");
  }
}

}  // namespace
}  // namespace velmora
