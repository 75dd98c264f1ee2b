/*
 * Builds the block's models, label and emitters for a tray of the given length and recolours them
 * as the tray is covered or uncovered. Build fills pieces in the order of kShards, and a
 * count-down takes them from the front. It ends with ChangeColor, which gives the models their
 * materials and starts the mist. Heights hang from kObstacleCeiling, so that the ice stays under
 * the layer above.
 */
#include "boosters/wand/sub_clearable_element.h"
#include "obstacles/ice_block.h"
#include "obstacles/looks.h"

namespace velmora {
namespace {

constexpr Color kIce = Color::Hex(0xc4efff, 0.5f);
constexpr Color kRim = Color::Hex(0x9fe3ff);
constexpr Color kFrost = Color::Hex(0xeefaff);
constexpr Color kDeepIce = Color::Hex(0x1f6fb8);
constexpr float kMargin = 0.16f;
constexpr float kHeight = kObstacleCeiling - 0.06f;

// Where the shards grow, as shares of the block's half size, in the order in which they fall.
constexpr std::array<Vec2, 7> kShards{
    {{0.8f, 0.86f}, {-0.8f, -0.86f}, {-0.8f, 0.86f}, {0.8f, -0.86f}, {-0.9f, 0.05f}, {0.9f, -0.15f}, {0.05f, 0.92f}}};

Shape BlockShape(Vec2 size) {
  const auto glint = [&](float width, float length, Vec2 corner, float inset) {
    // The inset is taken from the half size, so a streak keeps its distance from the corner
    // whatever the tray's length.
    const Vec2 at = corner * (size / 2.f - inset);
    return Shape::Polygon(RoundedRectContour({width, length}, width / 2, 2))
        .Turned(0, 45, 0)
        .At(at.x, kHeight + 0.005f, at.y)
        .Colored(kWhite);
  };
  return Shape::Slab({size.x, kHeight, size.y}, 0.35f, 0.16f) + glint(0.2f, 1.2f, {-1, 1}, 0.75f) +
         glint(0.14f, 0.9f, {1, -1}, 0.68f);
}

// Thick ice all round, so that the pane can be clear enough to show the tray's colour.
Shape RimShape(Vec2 size) {
  // The rim reaches 0.02 past the pane on each side and 0.28 in over it, which makes a frame 0.3
  // wide. It also stands 0.02 higher, so that the two top faces don't coincide.
  return Shape::Extrusion(RoundedRectContour(size + 0.04f, 0.37f), kHeight + 0.02f, 0.08f,
                          {RoundedRectContour(size - 0.56f, 0.4f)})
      .Shaded(0.8f, 1);
}

// A low cluster of crystals.
Shape ShardShape() {
  const Shape crystal = Shape::Cone(0.36f, 0.26f, 5, 0.12f).Shaded(0.85f, 1.05f);
  return crystal + crystal.Scaled(0.7f).Turned(0, 30, 0).At(0.3f, 0, 0.12f) +
         crystal.Scaled(0.55f).At(-0.12f, 0, -0.32f);
}

ParticleEffect Splinters(int count, float speed) {
  return {.picture = "obstacles/shard",
          .burst = count,
          .duration = 0.1f,
          .size = {0.35f, 0.9f},
          .speed = {speed / 2, speed},
          .cone = 65,
          .area = {2, 0, 2},
          .gravity = {0, -26, 0},
          .angle = {0, 360},
          .spin = {-300, 300}};
}

}  // namespace

void IceBlock::Build(Node& root, int places) {
  // The margin is added to the whole size, so the ice overhangs the tray by 0.08 on each side.
  const Vec2 size = Vec2(geometry::kTrayWidth, geometry::TrayLength(places)) + kMargin;
  m_IceBoxMesh =
      root.Child("Block").Add<Model>(Mesh(fmt::format("ice_{}", places), [size] { return BlockShape(size); }));
  m_Rim = root.Child("Rim").Add<Model>(Mesh(fmt::format("ice_rim_{}", places), [size] { return RimShape(size); }));
  for (const Vec2 share : kShards) {
    const Vec2 at = share * size / 2.f;
    // Counting the shards made so far gives yaws of 0, 130, 260, 390 and so on, so that equal
    // meshes don't look alike.
    const auto turn = static_cast<float>(pieces.size()) * 130;
    Node& shard = root.Child("Piece").At(at.x, kObstacleCeiling - 0.26f, at.y).Turned(0, turn, 0);
    pieces.emplace_back(shard.Add<Model>(Mesh("ice_shard", ShardShape)));
  }
  m_CountNumBreakText =
      root.Child("Count").At(0, kObstacleCeiling, 0).Add<WorldLabel>("", CounterStyle(1.6f, kDeepIce), Facing::Up);

  m_EffCountDown = root.Child("Splinters").At(0, kHeight, 0).Add<ParticleEmitter>(Splinters(7, 9));
  m_EffSmoke = root.Child("Mist")
                   .At(0, kHeight + 0.2f, 0)
                   .Add<ParticleEmitter>(ParticleEffect{.rate = 2.5f,
                                                        .loop = true,
                                                        .lifetime = {0.8f, 1.3f},
                                                        .size = {0.35f, 0.65f},
                                                        .speed = 0.3f,
                                                        .cone = 20,
                                                        .area = {size.x, 0, size.y},
                                                        .growIn = 0.4f,
                                                        .endScale = 0.2f});
  root.Add<SubClearableIceTray>(*this);
  ChangeColor(false);
}

void IceBlock::ChangeColor(bool covered) {
  // Merely darkened, ice would pass for stone.
  const Color chill = covered ? Color{0.85f, 1.08f, 1.35f, 1} : kWhite;
  // The tint works on the colour before ObstacleMaterial darkens it, and its alpha of 1 leaves the
  // pane as clear as before.
  m_IceBoxMesh->material = ObstacleMaterial("Ice", kIce * chill, !covered);
  m_Rim->material = ObstacleMaterial("Ice", kRim * chill, !covered);
  for (const auto& piece : pieces) piece->material = ObstacleMaterial("Ice", kFrost * chill, !covered);
  m_CountNumBreakText->SetTint(kWhite.Shaded(covered ? kCoveredShade : 1));
  // Once the ice is broken, uncovering the tray must not start the mist again: a cleared block may
  // stay on as a node scaled to nothing.
  if (covered || m_isBreakDone) {
    m_EffSmoke->Stop();
  } else {
    m_EffSmoke->Play();
  }
}

void IceBlock::PlayShatterEffect() const {
  // This throws 24 splinters at speeds of 8 to 16, against 7 at 4.5 to 9 for a count-down. They
  // play on a node of their own, because this one is about to shrink and may be destroyed.
  ParticleEffect shatter = Splinters(24, 16);
  shatter.size = {0.6f, 1.5f};
  PlayEffectAt(node.Position() + kUp, shatter);
}

}  // namespace velmora
