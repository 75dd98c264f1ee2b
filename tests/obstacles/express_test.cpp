/*
 * Checks the express tray's countdown: when it runs, when it stands still, and what a revive does
 * once it is out. Most tests lay out a small board, let the time run out with UntilTimeOut, revive
 * with EDTimeOut and then look at the trays that are left. Trays are numbered in the order they
 * are listed, with a spawner's trays after those of its layer.
 */
#include "levels/level.h"
#include "obstacles/express/express_delivery_popup.h"
#include "obstacles/obstacle_test.h"
#include "obstacles/spawn_tray.h"

namespace velmora {
namespace {

class ExpressTest : public ObstacleTest {
 protected:
  static ExpressDeliveryPopup& Popup() { return *Game().GetExpressDeliveryPopup(); }
  void UntilTimeOut() {
    // The clock ends the game itself, so no move is needed to get here.
    WaitUntil("the time to run out", [] { return Game().IsGameOver; });
    EXPECT_TRUE(Shows("00:00"));
    Wait(1);
  }
};

TEST_F(ExpressTest, CountsDownExceptUnderAScreenAndEndsWithTheDelivery) {
  Begin(Layers({{Express(0), Tray(Red, 1)}}), [](UserData& record) { record.booster_sort = 0; });
  WaitUntil("the first tick", [&] { return Shows("00:29"); });
  Wait(2.5f);
  // Two and a half seconds pass two more whole seconds, so 29 becomes 27 with half a second to
  // spare.
  EXPECT_TRUE(Shows("00:27"));
  // The stock of Sort was set to 0, so the tap opens a screen instead of sorting, and the clock
  // must stand still behind it.
  Tap("Sort");
  Wait(10);
  EXPECT_EQ(Popup().SecondsLeft(), 27);
  Back();
  UntilNoScreen();

  // The key shortens the clock only with the developer tools on, so the first press must change
  // nothing.
  Key("0");
  EXPECT_GT(Popup().SecondsLeft(), 12);
  Set("developerTools", "true");
  Key("0");
  EXPECT_LE(Popup().SecondsLeft(), 12);

  const int coins = User::data->money;
  Send(0);
  // Longer than the 12 seconds left at most, so a clock that still ran would have ended the game.
  Wait(15);
  EXPECT_FALSE(Board().over);
  EXPECT_FALSE(Popup().IsVisible());
  EXPECT_FALSE(Pack(0));
  EXPECT_EQ(User::data->money, coins);
}

TEST_F(ExpressTest, AReviveFillsTheTrayWhateverHoldsIt) {
  Trays below{Boxed(Iced(Locked(Express(0, 6), 2), 9)), Tray(Blue, 1)};
  Begin(Layers({{Tray(Red, 0)}, below}));
  UntilTimeOut();
  Revive(FailureType::EDTimeOut);
  Wait(5);
  EXPECT_FALSE(Board().over);
  // The six express cups have left the queue, though a box, ice, a lock and the red tray held
  // their tray.
  EXPECT_EQ(Queue(), "RRRRBBBB");
  EXPECT_FALSE(Pack(1));
  EXPECT_EQ(Game().CurrentLevel()->TotalTray, 2);
  Send(0);
  Send(2);
  EXPECT_EQ(Board().cups, 0);
}

TEST_F(ExpressTest, ASpawnersTrayWithoutATimeGetsTheDefaultAndLeavesTheStackInOrder) {
  DataLevel level = Layers({{Tray(Blue, 2)}});
  level.layers[0].spawnTrayDatas = {Spawner(2, {Tray(Green, 0), Express(0), Tray(Cyan, 0)})};
  Begin(level);
  EXPECT_GE(Popup().SecondsLeft(), 29);
  UntilTimeOut();
  Revive(FailureType::EDTimeOut);
  Wait(5);
  // The blue tray on the exit keeps all three inside. The revive takes the express tray, number 2,
  // from the middle, and 1 and 3 keep their order.
  EXPECT_THAT(Scenes::Find<SpawnTray>()->StackPack(), testing::ElementsAre(Pack(1), Pack(3)));
}

// The express tray stands on the spawner's exit, so its removal must let the green one out.
TEST_F(ExpressTest, ClearingATrayFromAnExitWakesTheSpawner) {
  DataLevel level = Layers({{Express(2)}});
  level.layers[0].spawnTrayDatas = {Spawner(2, {Tray(Green, 0)})};
  Begin(level);
  UntilTimeOut();
  Revive(FailureType::EDTimeOut);
  Wait(5);
  EXPECT_FALSE(Board().over);
  EXPECT_TRUE(Pack(1)->IsReady());
}

TEST_F(ExpressTest, ADeliveryMadeBeforeItsCupsShowNeverCountsDown) {
  // The 32 cups of the first four trays come ahead of the express cups and keep them out of sight
  // at first.
  Begin(Layers({{Tray(Red, 0, 8), Tray(Blue, 1, 8), Tray(Cyan, 2, 8), Tray(Pink, 3, 8), Express(4), Tray(Green, 5)}}));
  ASSERT_FALSE(Popup().IsVisible());
  Wand(4);
  for (const int tray : {0, 1, 2}) Send(tray);
  // Outlasts the default time of about 30 seconds.
  Wait(35);
  EXPECT_FALSE(Popup().IsVisible());
  EXPECT_FALSE(Board().over);
}

TEST_F(ExpressTest, AReviveJustAfterADeliveryOnlyHidesThePanel) {
  Begin(Layers({{Express(0), Tray(Red, 1)}}));
  Wait(1);
  Send(0);
  Game().LoseWarning(FailureType::OutOfSpace, 0, false);
  Wait(2.2f);
  ASSERT_TRUE(Popup().IsVisible());
  Revive(FailureType::OutOfSpace);
  Wait(2);
  EXPECT_FALSE(Popup().IsVisible());
  // Only the delivered tray is gone; the revive took no other.
  EXPECT_EQ(Game().CurrentLevel()->TotalTray, 1);
}

}  // namespace
}  // namespace velmora
