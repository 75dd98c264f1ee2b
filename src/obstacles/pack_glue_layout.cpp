/*
 * Builds the glued group's nodes, shapes and clips, and paints its glue. The box for taps sits on
 * the root, while the trays and the glue hang under one inner node, so that hints and shakes move
 * them without the box. The glue's look depends on two separate states, lit and picked; Select and
 * DeSelect change the second and repaint with the stored first.
 */
#include "boosters/wand/clearable_groups.h"
#include "levels/resources_controller.h"
#include "obstacles/geometry.h"
#include "obstacles/looks.h"
#include "obstacles/pack_glue.h"
#include "puzzle/tray/pack_coffee.h"

namespace velmora {
namespace {

constexpr Color kGlue = Color::Hex(0xfff0c4);
constexpr Color kPicked = Color::Hex(0xf04343);

// A wavy splat over the seam, with a drip down either side.
Shape GlueShape() {
  constexpr int kPoints = 42;
  constexpr float kHeight = kObstacleCeiling - geometry::kTrayHeight - 0.04f;
  Contour outline;
  for (int i = 0; i < kPoints; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kPoints;
    const Vec2 way{std::cos(angle), std::sin(angle)};
    // The lobes vary between 0.48 and 0.88. Each side of the seam has its own phase, so the two
    // edges do not mirror each other.
    const float lobes = 0.68f + 0.2f * std::cos(way.x * 7.5f + (way.y > 0 ? 0.6f : -2.2f));
    // The power of 0.6 fills out the outline's corners: a sine of 0.5 becomes about 0.66. It is
    // taken of the absolute value, since a negative base would give NaN, and the sign is put back
    // afterwards.
    outline.emplace_back(1.32f * way.x, std::copysign(std::pow(std::abs(way.y), 0.6f), way.y) * lobes);
  }
  const Shape drips = Shape::Ellipsoid({0.14f, 0.3f, 0.24f}, 8).At(1.24f, -0.12f, 0).MirroredInX();
  const Shape bead = Shape::Ellipsoid({1.05f, 0.09f, 0.2f}, 10).At(0, kHeight - 0.04f, 0).Lightened(0.6f);
  return (Shape::Extrusion(outline, kHeight, 0.1f) + drips + bead).At(0, geometry::kTrayHeight, 0);
}

PackType TrayOf(PackGlueType type) {
  switch (type) {
    case PackGlueType::sixSlots: return PackType::sixSlots;
    case PackGlueType::eightSlots: return PackType::eightSlots;
    default: return PackType::fourSlots;
  }
}

}  // namespace

void PackGlue::Build(Node& root, PackGlueType type) {
  using namespace geometry;
  packGlueType = type;
  const int places = PlaceCount(type);
  // One box spans all the trays, raised by half its height so that it stands on the node's plane.
  m_BoxCollider = root.Add<BoxCollider>(Vec3(kTrayWidth, kTrayHeight, GlueLength(places)), kUp * kTrayHeight / 2.f);
  root.Add<ClearablePackGlue>();

  m_AnimationObject = root.Child("Animation");
  // With a pitch of 4 the trays lie at z = 2 and z = -2. CoSeparate needs these opposite signs to
  // pull them apart, and Init gives the first record to the positive side.
  for (const float side : {0.5f, -0.5f}) {
    auto& pack = Templates::Make<PackCoffee>(ResourcesController::GetPackWithPackType(TrayOf(type)), m_AnimationObject);
    pack.node.At(0, 0, side * GluePitch(places));
    packs.emplace_back(pack);
  }

  glueObj = m_AnimationObject->Child("Glue");
  Node& bead = glueObj->Child("Bead");
  bead.Add<Model>(Mesh("glue", GlueShape));
  // Comes after the bead, whose model it paints.
  PaintGlue(true);
  auto& drops = glueObj->Child("Drops")
                    .At(0, kTrayHeight, 0)
                    .Add<ParticleEmitter>(ParticleEffect{.picture = "shape:disc",
                                                         .colors = {kGlue},
                                                         .burst = 12,
                                                         .duration = 0.1f,
                                                         .lifetime = 0.25f,
                                                         .size = {0.2f, 0.5f},
                                                         .speed = {4, 8},
                                                         .area = {2, 0, 0.5f},
                                                         .endScale = 0.3f});

  m_Anim = root.Add<ClipPlayer>();
  m_Anim->Add("PackHint", 1).Scale(m_AnimationObject, {{0, 1}, {0.5f, 1.08f}, {1, 1}}).Looping();
  m_GlueAnim = glueObj->Add<ClipPlayer>();
  // The bead stretches until 0.22 s, when the drops burst, and has vanished by 0.32 s.
  m_GlueAnim->Add("GluePlay", 0.35f)
      .ScaleAxes(bead, {{0, kOne}, {0.22f, {0.6f, 1, 2.1f}, Ease::InQuad}, {0.32f, {0, 0, 0.3f}}})
      .Event(0.22f, drops.Bind(&ParticleEmitter::Play));
}

void PackGlue::PaintGlue(bool lit) {
  m_IsLit = lit;
  Material glue = ObstacleMaterial("Glue", kGlue, lit);
  glue.outline = m_IsPicked ? 0.12f : 0.05f;
  // A picked rim keeps its full red even when covered; otherwise it darkens with the glue.
  glue.outlineColor = m_IsPicked ? kPicked : Color::Hex(0xb9935a).Shaded(lit ? 1 : kCoveredShade);
  glueObj->FindInChildren<Model>()->material = glue;
}

void PackGlue::Select() {
  m_IsPicked = true;
  for (const Handle<PackCoffee>& pack : packs) {
    if (pack) pack->Select();
  }
  PaintGlue(m_IsLit);
}

void PackGlue::DeSelect() {
  m_IsPicked = false;
  for (const Handle<PackCoffee>& pack : packs) {
    if (pack) pack->DeSelect();
  }
  PaintGlue(m_IsLit);
}

}  // namespace velmora
