#include "boosters/wand/clearable_groups.h"
#include "levels/resources_controller.h"
#include "obstacles/geometry.h"
#include "obstacles/looks.h"
#include "obstacles/pack_glue.h"
#include "puzzle/tray/pack_coffee.h"

namespace velmora {
namespace {

constexpr Color kGlue = Color::Hex(0xfffbe8);

// A thick bead over the seam, with strands that reach onto both trays.
Shape GlueShape() {
  constexpr float kHeight = kObstacleCeiling - geometry::kTrayHeight;
  Shape glue = Shape::Ellipsoid({1.38f, kHeight, 0.3f}, 10);
  for (const Vec3 strand : {Vec3(-0.98f, 0.26f, 0.52f), Vec3(0, 0.34f, 0.82f), Vec3(0.98f, 0.26f, 0.56f)}) {
    glue += Shape::Ellipsoid({strand.y, kHeight * 0.95f, strand.z}, 10).At(strand.x, 0, 0);
  }
  glue += Shape::Ellipsoid({0.16f, 0.3f, 0.26f}, 8).At(1.27f, -0.15f, 0).MirroredInX();
  return glue.Shaded(0.8f, 1).At(0, geometry::kTrayHeight, 0);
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
  m_BoxCollider = root.Add<BoxCollider>(Vec3(kTrayWidth, kTrayHeight, GlueLength(places)), kUp * kTrayHeight / 2.f);
  root.Add<ClearablePackGlue>();

  m_AnimationObject = root.Child("Animation");
  for (const float side : {0.5f, -0.5f}) {
    auto& pack = Templates::Make<PackCoffee>(ResourcesController::GetPackWithPackType(TrayOf(type)), m_AnimationObject);
    pack.node.At(0, 0, side * GluePitch(places));
    packs.emplace_back(pack);
  }

  glueObj = m_AnimationObject->Child("Glue");
  Node& bead = glueObj->Child("Bead");
  bead.Add<Model>(Mesh("glue", GlueShape));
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
  m_GlueAnim->Add("GluePlay", 0.35f)
      .ScaleAxes(bead, {{0, kOne}, {0.22f, {0.6f, 1, 2.1f}, Ease::InQuad}, {0.32f, {0, 0, 0.3f}}})
      .Event(0.22f, drops.Bind(&ParticleEmitter::Play));
}

void PackGlue::PaintGlue(bool lit) {
  Material glue = ObstacleMaterial("Glue", kGlue, lit);
  glue.outline = 0.05f;
  glue.outlineColor = Color::Hex(0xb9935a).Shaded(lit ? 1 : kCoveredShade);
  glueObj->FindInChildren<Model>()->material = glue;
}

}  // namespace velmora
