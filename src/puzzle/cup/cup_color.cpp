/*
 * Builds the visible cup and its glow. The meshes share a body and lip and differ in their tops,
 * and Build picks one by cup type and colours it. The glow is the material's rim colour, switched
 * between white and clear, with a small hop added by PlayTweenInnerGlow.
 */
#include "puzzle/cup/cup_color.h"

#include "levels/resources_controller.h"
#include "puzzle/cup/ed_cup.h"
#include "puzzle/geometry.h"
#include "puzzle/look/materials.h"

namespace velmora {
namespace {

using geometry::kCupHeight;

constexpr float rimMin = 0.1f;
constexpr float rimMax = 1.3f;
constexpr float kHopHeight = 0.6f;
constexpr float kHopTime = 0.3f;

constexpr int kSides = 14;
constexpr float kLipRadius = geometry::kCupWidth / 2;
constexpr float kLipHeight = 1.04f;
constexpr float kLidRadius = 0.36f;
constexpr Vec2 kStripeTile{0.9f, 0.9f};

Shape Body() { return Shape::Lathe({{0.34f, 0}, {kLipRadius - 0.04f, kLipHeight}}, kSides).Shaded(0.9f, 1.12f); }

// The pale lip is what lets a cup stand out in a tray of its own colour.
Shape Lip() {
  // Starts 0.04 below the top of the body, so the two overlap and no gap shows.
  return Shape::Lathe({{kLipRadius, kLipHeight - 0.04f}, {kLipRadius - 0.02f, kLipHeight + 0.08f}, {0.42f, 1.17f}},
                      kSides)
      .Lightened(0.72f);
}

Mesh LiddedCup() {
  return Mesh("cup/lidded", [] {
    const Shape lid =
        Shape::Lathe({{0.44f, 1.14f}, {kLidRadius, kCupHeight}, {0, kCupHeight}}, kSides).Lightened(0.06f);
    // Lies 0.01 above the lid, since two faces at the same height would flicker.
    const Shape spout = Shape::Disc(0.12f, 6).Scaled({1, 1, 0.55f}).At(0, kCupHeight + 0.01f, -0.19f).Shaded(0.45f);
    return (Body() + Lip() + lid + spout).MappedFromAbove(kStripeTile);
  });
}

Mesh CupWithStraw() {
  return Mesh("cup/straw", [] {
    const Shape dome = Shape::Dome(0.43f, kSides).Scaled({1, 0.7f, 1}).At(0, 1.14f, 0).Lightened(0.1f);
    // The dome tops out at about 1.44 (1.14 + 0.43 × 0.7), so a straw starting at 1.3 has its
    // lower end hidden inside.
    const Shape straw = Shape::Tube({{0, 1.3f, 0}, {0.14f, 1.85f, 0}}, 0.06f, 4).Colored(kWhite);
    return (Body() + Lip() + dome + straw).MappedFromAbove(kStripeTile);
  });
}

}  // namespace

void CupColor::Build(Node& root, ElementColor color, CupType type) {
  Material material = LitMaterial(color);
  material.rimMin = rimMin;
  material.rimMax = rimMax;
  Node& body = root.Child("Body");
  m_MeshRenderer = body.Add<Model>(type == CupType::MiniGameCups ? CupWithStraw() : LiddedCup(), material);
  if (type == CupType::ColorBlindCups) {
    Templates::Make(ResourcesController::GetSymbolWithColor(color), body).At(0, kCupHeight + 0.03f, 0);
  }
  if (color == ElementColor::ED) root.Build<EDCup>();
}

void CupColor::PlayTweenInnerGlow() {
  PlayTweenInnerGlowImmediately();
  // A hop under way is left to finish, so repeated hints don't restart it in mid-air.
  if (!sequenceAnim.IsActive()) sequenceAnim = Tweens().JumpLocal(m_MeshRenderer, kZero, kHopHeight, kHopTime);
}

void CupColor::PlayTweenInnerGlowImmediately() { m_MeshRenderer->material.rimColor = kWhite; }

void CupColor::StopTweenInnerGlow() {
  // Completed rather than killed, so the body ends at its resting position and isn't left hanging
  // partway through a hop.
  sequenceAnim.Complete();
  m_MeshRenderer->material.rimColor = kClear;
}

}  // namespace velmora
