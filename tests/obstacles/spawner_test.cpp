/*
 * Checks the machine that holds trays back and pushes the next one out when its exit is clear. The
 * fixture builds the board, and the tests then empty and refill the machine by taps, undo and the
 * wand. PackCount is the number of trays still inside, so a tray on the exit is no longer counted.
 */
#include "obstacles/obstacle_test.h"
#include "obstacles/spawn_tray.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Tray 1 stands on the exit; 4, 3 and 2 wait behind it. The first cups fit none of them.
class SpawnerTest : public ObstacleTest {
 protected:
  // The spawner's trays get the numbers 2 to 4, so the first tray given in above is number 5. It
  // goes on a second layer 0.7 higher, with a cup group of its own. Without such trays no second
  // layer is made.
  void BeginWithSpawner(const Trays& above = {}) {
    DataLevel level = Layers({{Tray(Red, 0), Tray(Blue, 2)}});
    level.layers[0].spawnTrayDatas = {Spawner(2, {Tray(Green, 0), Tray(Pink, 0), Tray(Cyan, 0)})};
    if (!above.empty()) {
      level.layers.push_back({.trans = {kUp * 0.7f, kNoRotation, kOne}, .packs = above});
      level.groupLayers.push_back({.idLayers = {1}, .ratioBlend = 1});
    }
    Begin(level);
  }
  static SpawnTray& Machine() { return *Scenes::Find<SpawnTray>(); }
};

TEST_F(SpawnerTest, PushesTheLastTrayFirstAndTakesThemBackOneByOne) {
  BeginWithSpawner();
  const Vec3 exit = Pack(1)->node.Position();
  // Sending 1 clears the exit for 4, sending 4 lets out 3, and sending 3 lets out 2, which empties
  // the machine.
  for (const int tray : {1, 4, 3}) Send(tray);
  EXPECT_THAT(Bar(), ElementsAre(1, 4, 3));
  EXPECT_EQ(Pack(4)->PackColor(), Cyan);
  EXPECT_EQ(Machine().PackCount(), 0);
  EXPECT_LT(glm::distance(Pack(2)->node.Position(), exit), 0.01f);

  // Each undo puts a tray back on the exit, and the one standing there has to go inside first. The
  // count climbs 1, 2, 3 while the exit still holds a single tray.
  for (int waiting = 1; waiting <= 3; ++waiting) {
    Use(BoosterType::Undo);
    EXPECT_EQ(Machine().PackCount(), waiting);
    EXPECT_EQ(Machine().GetPacksBlock().size(), 1);
  }
  EXPECT_FALSE(Pack(3)->node.IsActive());
  Send(1);
  Send(4);
  EXPECT_THAT(Bar(), ElementsAre(1, 4));
}

TEST_F(SpawnerTest, ATrayPushedUnderAnotherStaysCovered) {
  BeginWithSpawner({Tray(Liver, 2)});
  PackCoffee& cover = *Pack(5);
  // The wand can pick a covered tray by the edge that shows.
  cover.node.SetLocalPosition(cover.node.LocalPosition() + Vec3(1.2f, 0, 0));
  // The cover was moved 1.2 to the right, so this point on the left hits tray 1 and not tray 5.
  // Tray 4 then comes out beneath the cover.
  Wand(Pack(1)->node.Position() + Vec3(-1.2f, 0.5f, 0));
  EXPECT_EQ(Machine().PackCount(), 2);
  EXPECT_TRUE(Pack(4)->HasObstacleAbove);
  Send(5);
  EXPECT_TRUE(Pack(4)->IsReady());
}

TEST_F(SpawnerTest, TheWandTakesTheWaitingTraysButNotAnEmptyMachine) {
  BeginWithSpawner();
  const Vec3 roof = Machine().node.ToWorld({0, 1, -1.5f});
  for (int left = 2; left >= 0; --left) {
    Wand(roof);
    EXPECT_EQ(Machine().PackCount(), left);
  }
  // The green, pink and cyan cups went with their trays, so no cup is left without a tray to take
  // it.
  EXPECT_EQ(Queue(), "RRRRBBBB");
  // With nothing inside to take, the tap on the roof must not use up the wand, so the booster is
  // still waiting for a target.
  Tap("MagicWand");
  TapAt(roof);
  Wait(3);
  EXPECT_TRUE(Game().IsPlayingBooster());
}

}  // namespace
}  // namespace velmora
