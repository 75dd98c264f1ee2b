/*
 * Shapes the tray machine and fits its parts. The machine's mouth is at z = 0 and its body runs
 * back to z = -length, so the meshes, shadow, collider and trays' node are all placed from that
 * one length. Build makes the nodes that do not depend on size, and BuildBody then fills them for
 * a number of places, so Build has to run first.
 */
#include "boosters/wand/clearable_groups.h"
#include "obstacles/geometry.h"
#include "obstacles/looks.h"
#include "obstacles/spawn_tray.h"

namespace velmora {
namespace {

using geometry::kSpawnerHeight;
using geometry::kSpawnerWidth;

constexpr Color kEnamel = Color::Hex(0x2bb3a3);
constexpr Color kSteel = Color::Hex(0xf4efe6);
constexpr Color kDial = Color::Hex(0x23373b);
constexpr Color kArrow = Color::Hex(0xffc929);
constexpr float kRoofThickness = 0.26f;
constexpr float kDialRadius = 0.78f;

// Puts the dial 62% of the way back, but never nearer the mouth than 1.72: a length of 2 gives
// -1.72, a length of 4 gives -2.48.
float DialZ(float length) { return -std::max(length * 0.62f, 1.72f); }

// A tunnel that opens towards +z, with a dial and an arrow on its roof.
Shape MachineShape(float length) {
  constexpr float kWall = 0.16f;
  constexpr float kRoofY = kSpawnerHeight - kRoofThickness;
  const float middle = -length / 2;
  // Each side wall's outer face stands 0.032 inside the roof's edge (0.7 - 0.5 of its 0.16
  // thickness).
  const Shape walls =
      Shape::Box({kWall, kRoofY, length - 0.1f}).At(kSpawnerWidth / 2 - kWall * 0.7f, 0, middle).MirroredInX() +
      Shape::Box({kSpawnerWidth - kWall, kRoofY, 0.08f}).At(0, 0, 0.06f - length);
  const Shape lip =
      Shape::RoundedBox({kSpawnerWidth + 0.1f, kRoofThickness + 0.06f, 0.3f}, 0.1f, 1).At(0, kRoofY, -0.14f) +
      Shape::RoundedBox({0.24f, kSpawnerHeight, 0.3f}, 0.08f, 1).At(kSpawnerWidth / 2 - 0.07f, 0, -0.14f).MirroredInX();
  const Shape arrow =
      Shape::Polygon({{-0.62f, -0.26f}, {0, -0.04f}, {0.62f, -0.26f}, {0.62f, 0.02f}, {0, 0.26f}, {-0.62f, 0.02f}});
  // Short machines get one arrow. Longer ones get one for each full 1.6 of length, so 5 gives
  // three, at z = -0.6, -1.04 and -1.48.
  const int arrows = length > 3 ? static_cast<int>(length / 1.6f) : 1;
  const Shape rivets = Shape::Dome(0.1f, 6).At(kSpawnerWidth / 2 - 0.32f, kSpawnerHeight, 0.32f - length).MirroredInX();

  return walls.WithoutUnderside().Colored(kEnamel.Shaded(0.55f), kEnamel.Shaded(0.8f)) +
         Shape::Slab({kSpawnerWidth, kRoofThickness, length}, 0.22f, 0.1f).At(0, kRoofY, middle).Colored(kEnamel) +
         (lip + rivets + Shape::Cylinder(kDialRadius + 0.12f, 0.05f, 18).At(0, kSpawnerHeight, DialZ(length)))
             .Colored(kSteel) +
         Shape::Disc(kDialRadius, 18).At(0, kSpawnerHeight + 0.06f, DialZ(length)).Colored(kDial) +
         arrow.Repeated(arrows, {0, 0, -0.44f}).At(0, kSpawnerHeight + 0.01f, -0.6f).Colored(kArrow) +
         Shape::Plane({kSpawnerWidth - kWall, length}).At(0, 0.01f, middle).Colored(kDial);
}

}  // namespace

void SpawnTray::Build(Node& root) {
  m_Body = root.Child("Body");
  m_Content = root.Child("Content");
  // Or it would hide the tray that stands in it from the cover test and from the wand.
  m_BoxCheckOverlap = root.Child("Exit").OnLayer(kIgnoreCastLayer).Add<BoxCollider>();
  root.Add<ClearableSpawnTray>();

  m_Anim = root.Add<ClipPlayer>();
  // Ends on the scale it began with, so a push leaves no lasting stretch. Only the body swells,
  // and the count on it; m_Content is its sibling and keeps its size.
  m_Anim->Add("Push", 0.3f).ScaleAxes(m_Body, {{0, kOne}, {0.08f, {1.06f, 1.25f, 1}}, {0.3f, kOne}});
}

void SpawnTray::BuildBody(int places) {
  const float length = geometry::SpawnerLength(places);
  m_BodyLength = length;
  m_Content->At(0, 0, -length / 2);
  m_Body->Child("Shadow")
      .At(0.1f, 0.005f, -length / 2)
      .Add<BlobShadow>(Vec2(kSpawnerWidth, length) + 0.3f, 0.4f)
      .SetAlpha(0.25f);
  m_Body->Child("Machine").Add<Model>(
      Mesh(fmt::format("spawner_{}", places), [length] { return MachineShape(length); }), Material{.gloss = 0.6f});
  // Slightly above the dial's disc, which lies at 0.06 over the roof, so that the number is not
  // hidden by it.
  m_Text = m_Body->Child("Count")
               .At(0, kSpawnerHeight + 0.08f, DialZ(length))
               .Add<WorldLabel>("", CounterStyle(1.2f, kDial), Facing::Up);
  // For the wand.
  node.Add<BoxCollider>(Vec3(kSpawnerWidth, kSpawnerHeight, length), Vec3(0, kSpawnerHeight / 2, -length / 2));
}

}  // namespace velmora
