// The win, the lose test and the revive, as far as the level's controller takes them.

#include "engine/host/prefs.h"
#include "obstacles/element_unlocks.h"
#include "puzzle/controller/queue_puzzle_coffee_controller.h"
#include "puzzle/tray/pack_coffee.h"
#include "support/level_test.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

class LevelEndTest : public LevelTest {
 protected:
  // Eight colours side by side. Only tray 0 fits the front cup.
  void PlayRainbow() {
    Trays trays;
    for (int i = 0; i < 8; ++i) trays.push_back(Tray(kCupColors[i], i));
    Play(Layers({trays}));
  }
  // Counts down from 7, so even a row of seven slots is full before tray 0 is reached, the one
  // that would be served and leave. With four slots it sends 7, 6, 5 and 4.
  void FillTheBar() {
    for (int tray = 7; std::ssize(Bar()) < Board().slots; --tray) Send(tray);
  }
  // Closes the offer and revives directly, without its button. It returns when the board is ready,
  // the screens are gone and nothing moves, so a test can tap again right away.
  void Revive(int coins) {
    ScreenManager::DestroyAll();
    Game().Revive(coins, FailureType::OutOfSpace);
    UntilReady();
    UntilNoScreen();
    Settle();
  }
};

TEST_F(LevelEndTest, AWinSavesTheNextLevelAtOnceAndItsCoinsWhenTheyArePaid) {
  Play(Layers({{Tray(Red, 0)}}));
  User::data->is_in_double_reward_time = true;
  // The end of the double reward must lie in the future, or the coins would not be doubled.
  User::data->last_joined_time_double_reward_endedtime = Clock::Now().AddDays(1);
  const int coins = User::data->money;
  Send(0);
  EXPECT_TRUE(Board().over);
  // Checked before any waiting: the progress must be on disk as soon as the level is won, even if
  // the player quits before the coins are paid.
  EXPECT_EQ(Saved()->level, 2);
  EXPECT_EQ(Saved()->first_try_win, 1);

  Wait(2.5f);
  EXPECT_THAT(Game().NumCoin(), testing::AllOf(testing::Ge(40), testing::Le(59)));
  // One coin is for the finished tray and the rest is the doubled reward, so a NumCoin of 40 gives
  // 81 in all.
  EXPECT_EQ(Saved()->money, coins + 1 + 2 * Game().NumCoin());
}

TEST_F(LevelEndTest, AJamIsCalledOnlyAfterAQuietSpellAndNotWhilePaused) {
  PlayRainbow();
  FillTheBar();
  Wait(1);
  EXPECT_FALSE(Board().over);
  Game().IsPause = true;
  Wait(2);
  EXPECT_FALSE(Board().over);
  Game().IsPause = false;
  // Two steps are enough, so the quiet time went on counting during the pause and only the verdict
  // was held back.
  Step(2);
  EXPECT_TRUE(Board().over);
  EXPECT_EQ(User::data->lose_count, 0) << "A revive is still on offer.";
}

TEST_F(LevelEndTest, EachReviveAddsASlotUntilThereIsNoneAndTheLevelIsLost) {
  Start([](UserData& record) { record.CoinTransaction(1000); });
  PlayRainbow();
  const int coins = User::data->money;
  for (const int tray : {1, 2, 3}) Send(tray);
  // Tray 4 fills the fourth slot and the revive opens a fifth. Tray 5 fills that one and the
  // revive opens a sixth. Tray 6 then finds no further slot to offer, so the level is lost after
  // two payments of 100.
  for (const int tray : {4, 5}) {
    Send(tray);
    WaitUntil("the warning", [] { return Board().over; });
    Wait(1);
    Revive(100);
    EXPECT_EQ(Board().slots, tray + 1);
  }
  EXPECT_EQ(Saved()->money, coins - 200);
  Send(6);
  Wait(2);
  EXPECT_EQ(Saved()->lose_count, 1);
  EXPECT_TRUE(Saved()->is_lose_first_try);
  EXPECT_EQ(Saved()->level, 1);
}

TEST_F(LevelEndTest, TheExtraReviveSortsAndPlayGoesOnEvenWhenSomethingIsStillFlying) {
  SetRemote("third_revive", "1");
  PlayRainbow();
  while (Game().QueuePuzzleCoffee().IsNewSlotAvailable()) Game().QueuePuzzleCoffee().Reborn();
  FillTheBar();
  Wait(2.5f);
  ASSERT_TRUE(Board().over);
  ASSERT_EQ(User::data->lose_count, 0);

  // Pretends that something is in the air for two seconds. The revive has to wait for it and then
  // sort, not give up.
  ++Game().m_TotalObjIsFlying;
  Game().Tweens().After(2, [] { --Game().m_TotalObjIsFlying; });
  Revive(0);
  // Eight trays of four make 32 cups, and the sort serves one tray. That frees one slot, which
  // tray 1 fills again, and this time there is no offer left.
  EXPECT_EQ(Board().cups, 28);

  Send(1);
  Wait(2);
  EXPECT_EQ(User::data->lose_count, 1);
}

TEST_F(LevelEndTest, ABoardOfIceIsLostWithoutAnOffer) {
  PackCoffeeData iced = Tray(Blue, 1);
  iced.iceBlock = true;
  Start([](UserData& record) { UnlockGameElement(record, GameElementType::ICE_TRAY); });
  Play(Layers({{Tray(Red, 0), iced}}));
  // Once red has left, the iced tray is alone and no move can thaw it. Another slot would not
  // help, so the loss is counted at once.
  Send(0);
  Wait(2);
  EXPECT_EQ(User::data->lose_count, 1);
}

TEST_F(LevelEndTest, TheCoinsOfFinishedTraysAreReportedOnce) {
  Play(Layers({{Tray(Red, 0), Tray(Blue, 1)}}));
  Send(0);
  Send(1);
  Wait(3);
  Pause();
  std::vector<std::pair<std::string, int>> reports;
  for (const Json& event : Events()) {
    const Json* source = event["params"].Find("source");
    // Not all events have a source, and Find gives null for those.
    if (source && source->AsString().starts_with("ClearPack")) {
      reports.emplace_back(source->AsString(), event["params"]["amount"].AsInt());
    }
  }
  // The win reports the coins of both trays. The pause after it must report 0, or the same coins
  // would be counted twice.
  EXPECT_THAT(reports,
              testing::ElementsAre(std::pair("ClearPackInTheWinGame", 2), std::pair("ClearPackInGame_AppPause", 0)));
}

}  // namespace
}  // namespace velmora
