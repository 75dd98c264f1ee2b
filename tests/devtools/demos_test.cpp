#include "devtools/debug/demos.h"
#include "support/game_test.h"

namespace velmora {
namespace {

class DemosTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    options.scene = "Demos";
  }
};

TEST_F(DemosTest, TheRopeHangsFromThePointerAtItsLengthAndTheSecretShowsAsDots) {
  Start();
  UntilScene("Demos");
  Tap("m_SecretKeyInputField");
  Type("s3cret");
  Key("Return");
  EXPECT_FALSE(Shows("s3cret"));
  EXPECT_TRUE(Shows("\u2022\u2022\u2022\u2022\u2022\u2022"));

  Press({360, 600});
  Wait(3);
  const Rope& rope = *Scenes::Find<Rope>();
  ASSERT_EQ(rope.Segments().size(), 35u);
  const Vec2 anchor = Vec2(Camera::Main()->ScreenToWorld(Flip(Vec2(360, 600)), 10));
  EXPECT_NEAR(glm::distance(rope.Segments().front().posNow, anchor), 0, 1e-3f);
  // It swings without end, but keeps its links near their length, stretched a little by its weight since the
  // passes do not quite settle it, and hangs below the pointer.
  for (std::size_t i = 1; i < rope.Segments().size(); ++i) {
    const Vec2 step = rope.Segments()[i].posNow - rope.Segments()[i - 1].posNow;
    EXPECT_NEAR(glm::length(step), rope.ropeSegLen, rope.ropeSegLen * 0.1f) << i;
  }
  EXPECT_LT(rope.Segments().back().posNow.y, anchor.y - 3);
}

}  // namespace
}  // namespace velmora
