/*
 * Checks the geometry helpers against values worked out by hand. The overlap test needs no game
 * and runs alone, while the others build nodes or a level first. Together they cover pushing boxes
 * apart, poses relative to an ancestor and centring a level.
 */
#include "puzzle/tools.h"

#include "levels/level.h"
#include "puzzle/geometry.h"
#include "puzzle/tray/pack_coffee.h"
#include "support/level_test.h"

namespace velmora {
namespace {

class ToolsTest : public LevelTest {};

TEST(Tools, PenetrationPushesAlongTheShorterOverlap) {
  const Bounds a = Bounds::Around(kZero, Vec3(2));
  // Boxes of size 2 around the origin and around each centre. At x = -1.5 they overlap by 0.5
  // along x and by 2 along z, so the push is 0.5 to the right. Boxes that just touch still give a
  // result, with distance 0, and equal overlaps are settled along z.
  const std::tuple<Vec3, Vec3, float> cases[] = {
      {{2, 0, 0.5f}, -kRight, 0}, {{-1.5f, 0, 0}, kRight, 0.5f}, {{1, 0, 1}, -kForward, 1}, {{0, 0, -1}, kForward, 1}};
  for (const auto& [center, direction, distance] : cases) {
    const auto push = Tools::ComputeBoundsPenetrationXZ(a, Bounds::Around(center, Vec3(2)));
    ASSERT_TRUE(push);
    EXPECT_EQ(push->direction, direction);
    EXPECT_FLOAT_EQ(push->distance, distance);
  }
  // Three apart in height, so they do not meet, although they cover each other from above.
  EXPECT_FALSE(Tools::ComputeBoundsPenetrationXZ(a, Bounds::Around({0, 3, 0}, Vec3(2))));
}

TEST_F(ToolsTest, AChainGivesThePoseInItsRootsSpace) {
  Prepare();
  Node& root = Node::Create("Root").At(5, 5, 5).Turned(0, 40, 0).Scaled(3);
  Node& child = root.Child("Middle").At(1, 0, 0).Turned(0, 90, 0).Scaled(2).Child("Child").At(0, 0, 1).Turned(0, 10, 0);
  // The root's own pose must not count. Turning (0, 0, 1) by 90 degrees and scaling it by 2 gives
  // (2, 0, 0), and Middle's offset of 1 makes it 3. The turns add up to 90 + 10.
  EXPECT_LT(glm::distance(Tools::ConvertLocalPositionChain(root, child), Vec3(3, 0, 0)), 1e-4f);
  EXPECT_NEAR(ToEuler(Tools::ConvertLocalRotationChain(root, child)).y, 100, 0.01);
  EXPECT_EQ(Tools::ConvertLocalScaleChain(root, child), Vec3(2));

  ExpectError("is not an ancestor");
  // Asked the wrong way round, it logs an error and returns a scale of one.
  EXPECT_EQ(Tools::ConvertLocalScaleChain(child, root), kOne);
}

TEST_F(ToolsTest, FixCenterCentresTheTraysAtTheirHeight) {
  Play(Layers({{Tray(Red, 0)}, {Tray(Blue, 1)}}));
  Tools::FixCenter(*Game().CurrentLevel());
  // The trays are on different layers, so the middle is checked in x and z only. The height is
  // checked on the tray of the second layer, which must rest at 0.
  const Vec3 middle = (Pack(0)->node.Position() + Pack(1)->node.Position()) / 2.f;
  EXPECT_NEAR(middle.x, 0, 1e-3);
  EXPECT_NEAR(middle.z, geometry::kBoardCentreZ, 1e-3);
  EXPECT_NEAR(Pack(1)->node.Position().y, 0, 1e-3);
}

}  // namespace
}  // namespace velmora
