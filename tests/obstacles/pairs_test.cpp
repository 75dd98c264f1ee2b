/*
 * Plays small boards through the taps and boosters a player has and checks how trays tied in pairs
 * behave. A glued pair shares one body and counts as one move, while a roped pair is two trays
 * that move and leave together. Trays are numbered in the order they are dealt, layer by layer,
 * with the glued ones after the plain ones of their layer. Bar lists the waiting trays from left
 * to right, which is why the order of its numbers matters.
 */
#include "obstacles/ice_block.h"
#include "obstacles/obstacle_test.h"
#include "obstacles/pack_glue.h"
#include "obstacles/pack_rope.h"

namespace velmora {
namespace {

using PairsTest = ObstacleTest;
using testing::ElementsAre;
using enum GameElementType;

TEST_F(PairsTest, GlueMovesAsOneNeedsTwoSlotsAndIsUndoneAsOne) {
  DataLevel level = Layers({{Tray(Red, 0), Tray(Blue, 1), Tray(Cyan, 2), Tray(Pink, 3), Iced(Tray(Liver, 4), 9)}});
  level.layers[0].packGlueDatas = {Glued(Tray(Green, 7), Tray(Yellow, 7))};
  Begin(level);
  const Vec3 home = Pack(6)->node.Position();

  // Tapping 6 brings 5 along. The ice goes from 9 to 8, not 7, because the glued pair counts as a
  // single move.
  Send(6);
  EXPECT_THAT(Bar(), ElementsAre(5, 6));
  EXPECT_EQ(Pack(4)->m_IceBlock->Count(), 8);
  Use(BoosterType::Undo);
  Wait(0.2f);
  EXPECT_TRUE(Bar().empty());
  EXPECT_LT(glm::distance(Pack(6)->node.Position(), home), 0.01f);

  // Trays 1, 2 and 3 leave one of the four slots free, so the pair is refused and the bar stays as
  // it is. The fifth slot then makes room for both halves.
  for (const int tray : {1, 2, 3, 5}) Send(tray);
  EXPECT_THAT(Bar(), ElementsAre(1, 2, 3));
  Use(BoosterType::AddSlots);
  Send(5);
  EXPECT_THAT(Bar(), ElementsAre(1, 2, 3, 5, 6));
}

TEST_F(PairsTest, GlueIsCoveredAsAWholeAndListsItsTraysKinds) {
  PackCoffeeData cover = Tray(Red, 2);
  cover.trans->pos->z += 2.2f;
  DataLevel level = Layers({{cover}, {}});
  // The cover is tray 0, so the first pair is 1 and 2 and the second is 3 and 4.
  level.layers[1].packGlueDatas = {Glued(Tray(Green, 2), Tray(Yellow, 2)),
                                   Glued(Iced(Tray(Blue, 0), 5), Locked(Tray(Pink, 0), 1))};
  Begin(level);
  EXPECT_THAT(Pack(3)->m_PackGlue->GameElementTypes(), ElementsAre(STICKING_TRAY, TRAY, ICE_TRAY, LOCKED_TRAY));
  EXPECT_TRUE(Pack(2)->HasObstacleAbove);
  Send(0);
  EXPECT_TRUE(Pack(2)->m_PackGlue->CanMove());
}

TEST_F(PairsTest, ARopePairLeavesTogetherAndCountsIceDownTwice) {
  Trays trays{Tray(Red, 0), Tray(Blue, 1), Tray(Green, 8), Iced(Tray(Pink, 4), 9)};
  Tie(trays[0], trays[2]);
  Begin(Layers({trays}));
  EXPECT_NEAR(Pack(2)->node.LocalPosition().z, -3, 0.01f);

  // Tray 0 gets its red cups at once but has to wait in the bar until tray 2 is full too. The ice
  // drops from 9 to 7, since each roped tray is a move of its own.
  Send(2);
  Wait(2);
  EXPECT_THAT(Bar(), ElementsAre(2, 0));
  EXPECT_EQ(Pack(3)->m_IceBlock->Count(), 7);
  // Blue cups stand before the green ones, so tray 1 must be served before tray 2 can fill and
  // release the pair.
  Send(1);
  Wait(3);
  EXPECT_TRUE(Bar().empty());
  EXPECT_FALSE(Scenes::Find<PackRope>());
}

TEST_F(PairsTest, AnUndoneRopeTurnsDarkWhenItIsCoveredAgain) {
  Trays below{Tray(Blue, 1), Tray(Green, 2)};
  Tie(below[0], below[1]);
  Begin(Layers({{Tray(Red, 0), Tray(Pink, 1)}, below}));
  const auto look = [] { return Scenes::Find<Rope>()->material.name; };
  EXPECT_EQ(look(), "Colors_Dark/Rope");
  // Pink tray 1 lies over blue tray 2. Once it is gone, tapping 2 brings 3 along, which makes
  // three in the bar.
  Send(1);
  Wait(0.5f);
  Send(2);
  ASSERT_EQ(Bar().size(), 3);
  Use(BoosterType::Undo);
  EXPECT_EQ(look(), "Colors/Rope");
  Use(BoosterType::Undo);
  EXPECT_EQ(look(), "Colors_Dark/Rope");
}

// After red has left, each remaining tray is bound to one that cannot move: blue to a locked tray,
// cyan to an iced one. Free slots are no help then, so the level must end.
TEST_F(PairsTest, APairWhoseMateIsHeldCannotSaveTheLevel) {
  Trays trays{Tray(Red, 0), Tray(Blue, 1), Locked(Tray(Green, 2), 1)};
  Tie(trays[1], trays[2]);
  DataLevel level = Layers({trays});
  level.layers[0].packGlueDatas = {Glued(Tray(Cyan, 8), Iced(Tray(Yellow, 8), 9))};
  Begin(level);
  Send(0);
  Wait(2);
  EXPECT_TRUE(Board().over);
}

TEST_F(PairsTest, TheLastSlotWaitsForAKeyThatIsOnItsWay) {
  Trays trays{
      Keyed(Tray(Red, 0)), Locked(Tray(Liver, 1), 1), Tray(Blue, 2), Tray(Cyan, 3), Tray(Pink, 4), Tray(Green, 5),
      Tray(Green, 6)};
  Tie(trays[5], trays[6]);
  Begin(Layers({trays}));
  // Three trays keep their slots and red leaves with the key, so one slot is free. The roped pair
  // needs two, and liver is locked until the key lands. A lose test that ignored the flying key
  // would end the level too early.
  for (const int tray : {2, 3, 4, 0}) Send(tray);
  Wait(4);
  EXPECT_FALSE(Board().over);
  EXPECT_TRUE(Pack(1)->IsReady());
}

}  // namespace
}  // namespace velmora
