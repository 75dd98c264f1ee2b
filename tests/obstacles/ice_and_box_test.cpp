/*
 * Checks how ice counts down with the player's moves and how a mystery box opens, alone and under
 * the same cover. The ice tests read the counter on the block itself, since a tray can be
 * uncovered and still be frozen.
 */
#include "obstacles/ice_block.h"
#include "obstacles/mystery_box.h"
#include "obstacles/obstacle_test.h"

namespace velmora {
namespace {

using IceAndBoxTest = ObstacleTest;
using testing::ElementsAre;

// The first argument sets the number of entries: 5 gives five, 1 gives just the leading 1, and a
// negative one gives none.
TEST(IceShards, FallOneFirstAndThenEvenly) {
  EXPECT_THAT(IceBlock::ShardSchedule(5, 7), ElementsAre(1, 2, 2, 2, 2));
  EXPECT_THAT(IceBlock::ShardSchedule(3, 7), ElementsAre(1, 6, 6));
  EXPECT_THAT(IceBlock::ShardSchedule(1, 7), ElementsAre(1));
  EXPECT_TRUE(IceBlock::ShardSchedule(-2, 7).empty());
}

TEST_F(IceAndBoxTest, IceCountsOnlyTheMovesAfterTheOneThatUncoversIt) {
  Begin(Layers({{Tray(Red, 0), Tray(Blue, 1), Tray(Cyan, 2), Iced(Tray(Pink, 3), 0), Tray(Liver, 4)},
                {Boxed(Iced(Tray(Green, 0), 2))}}));
  // A count of 0 in the level data becomes 3.
  EXPECT_EQ(Pack(3)->m_IceBlock->Count(), 3);
  Send(0);
  Send(5);
  // Still 2: the move that uncovered the tray does not count, nor does the tap on the frozen tray.
  // The box stays shut as long as the ice lasts.
  EXPECT_EQ(Pack(5)->m_IceBlock->Count(), 2);
  EXPECT_FALSE(Pack(5)->m_MysteryBox->IsOpen());

  // Two moves in quick succession are two full steps.
  TapTray(1);
  TapTray(2);
  Settle();
  EXPECT_TRUE(Pack(3)->IsReady());
  Send(5);
  // The green tray is free but waits in the bar, because the pink and liver cups come before its
  // own.
  EXPECT_THAT(Bar(), ElementsAre(5));
}

TEST_F(IceAndBoxTest, ABoxOpensWhenUncoveredAndStaysOpenAfterAnUndo) {
  Begin(Layers({{Tray(Red, 1), Tray(Blue, 0)}, {Boxed(Tray(Green, 0))}}));
  EXPECT_FALSE(Pack(2)->m_TrayModel->IsActive());
  Send(1);
  EXPECT_TRUE(Pack(2)->IsReady());
  Use(BoosterType::Undo);
  // The undo covers the tray again, yet its model stays visible.
  EXPECT_TRUE(Pack(2)->HasObstacleAbove);
  EXPECT_TRUE(Pack(2)->m_TrayModel->IsActive());
}

}  // namespace
}  // namespace velmora
