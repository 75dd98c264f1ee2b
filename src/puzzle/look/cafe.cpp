/*
 * Builds the café around the puzzle: painted wall, counter and table, the belt with its front
 * mark, the machine and the props. Functions such as Wall, Belt and Machine only return a Shape;
 * BuildCafe and BuildProps wrap these in named meshes and hang them below `root`. Meshes that vary
 * with the theme carry its number in their name, while the belt and the front mark use one name
 * for all themes. Flat layers are kept a few hundredths apart in height so that they do not share
 * a plane. BuildCafe also fills the Theme component with its type, the cup count's label and the
 * key box.
 */
#include "puzzle/look/cafe.h"

#include "levels/theme.h"
#include "obstacles/keys/key_box.h"
#include "puzzle/cup/belt.h"
#include "puzzle/geometry.h"
#include "puzzle/look/cafe_palette.h"
#include "puzzle/look/cafe_props.h"

namespace velmora {
namespace {

using namespace geometry;

// The room is painted in strips across the view, just below what stands on it.
constexpr float kRoomWidth = 40;
constexpr float kSurfaceY = -0.14f;
constexpr float kWallZ = 11.6f;
constexpr float kWallHeight = 36;
// The bar reaches 4.5 behind kSlotBarZ and 4.4 in front of it, 8.9 in all. The counter's planks
// end at the far edge, and the table is measured from the near one.
constexpr float kBarFarZ = kSlotBarZ + 4.5f;
constexpr float kBarNearZ = kSlotBarZ - 4.4f;
constexpr float kTableNearZ = -60;
constexpr Vec2 kMatSize{28.8f, kMatDepth};
constexpr float kMatZ = kMatCentreZ;
constexpr Vec3 kShelfPosition{-4.5f, 7.5f, kWallZ - 1.2f};

constexpr Vec3 kMachinePosition{10.5f, 0, 7.6f};
constexpr Vec3 kMachineSize{8, 3.7f, 5.6f};
constexpr Vec3 kKeyBoxPosition{-4.4f, 0, -1.5f};

constexpr Color kRubber = Color::Hex(0x4b4a5a);
constexpr Color kRail = Color::Hex(0xf4efe6);
constexpr Color kSteel = Color::Hex(0xd5d9e2);
constexpr Color kDisplay = Color::Hex(0x1e3238);
constexpr Color kFrontGlow = Color::Hex(0xffe066);
constexpr Color kShade = Color::Hex(0x3a1c0c, 0.22f);

// ---- The room

Shape Strip(float farZ, float nearZ, Color farColor, Color nearColor) {
  // Shapes blend their colours by height, so it is painted standing up.
  return Shape::Quad({kRoomWidth, farZ - nearZ})
      .Colored(nearColor, farColor)
      .Turned(90, 0, 0)
      .At(0, kSurfaceY, (farZ + nearZ) / 2);
}

Shape Wall(const CafePalette& colors) {
  constexpr float kStripeWidth = 1.6f;
  const auto stripes = [](Color color, float x) {
    // Two sets of stripes interleave. 40 / 1.6 / 2 is 12.5, cut to 12, and 1 more makes 13 of each
    // colour, 3.2 apart. One set is centred on -20 to 18.4 and the other on -18.4 to 20, so
    // together they cover the whole width.
    return Shape::Quad({kStripeWidth, kWallHeight})
        .At(x - kRoomWidth / 2, kWallHeight / 2 + kSurfaceY, kWallZ)
        .Repeated(static_cast<int>(kRoomWidth / kStripeWidth / 2) + 1, {2 * kStripeWidth, 0, 0})
        .Colored(color);
  };
  // Stands 0.05 in front of the stripes, so that the two do not share a plane.
  const Shape skirting = Shape::Quad({kRoomWidth, 1}).At(0, 0.5f + kSurfaceY, kWallZ - 0.05f).Colored(colors.bar);
  return stripes(colors.wall, 0) + stripes(colors.wallStripe, kStripeWidth) + skirting;
}

Shape Counter(const CafePalette& colors) {
  constexpr int kPlanks = 4;
  constexpr float kPlankDepth = (kWallZ - kBarFarZ) / kPlanks;
  Shape counter;
  for (int i = 0; i < kPlanks; ++i) {
    const float far = kWallZ - kPlankDepth * static_cast<float>(i);
    // Each plank runs from dark at its far edge to light at its near edge, and the jump to the
    // next one draws the seam. The plank at the wall starts darkest, at 0.9.
    counter +=
        Strip(far, far - kPlankDepth, colors.counter.Shaded(i == 0 ? 0.9f : 0.975f), colors.counter.Shaded(1.02f));
  }
  // Each strip starts where the one before it ends. Table begins at kBarNearZ - 0.6, so the depth
  // of the last strip here and kEdgeZ there have to change together.
  return counter + Strip(kBarFarZ, kBarFarZ - 0.5f, colors.bar.Shaded(0.84f), colors.bar) +
         Strip(kBarFarZ - 0.5f, kBarNearZ, colors.bar, colors.bar) +
         Strip(kBarNearZ, kBarNearZ - 0.6f, colors.barEdge.Shaded(1.06f), colors.barEdge);
}

Shape Table(const CafePalette& colors) {
  constexpr float kEdgeZ = kBarNearZ - 0.6f;
  const auto mat = [](float inset, float y, Color color) {
    return Shape::Polygon(RoundedRectContour(kMatSize - 2 * inset, 1.8f - inset, 5)).At(0, y, kMatZ).Colored(color);
  };
  // The darker mat lies 0.04 lower than the pale one and 0.2 nearer to the player, so only a thin
  // edge of it shows, like a shadow.
  return Strip(kEdgeZ, kEdgeZ - 0.6f, colors.table.Shaded(0.8f), colors.table) +
         Strip(kEdgeZ - 0.6f, kTableNearZ, colors.table, colors.table.Shaded(0.95f)) +
         mat(0, -0.1f, colors.table.Shaded(0.92f)).At(0, 0, -0.2f) + mat(0, -0.06f, colors.mat);
}

// ---- The belt

// The belt's edge, `halfWidth` from its middle, with a round end at the front.
Contour BeltOutline(float halfWidth) {
  constexpr float kStep = 0.5f;
  constexpr int kCapSegments = 8;
  Contour left, right;
  const auto across = [](float distance) {
    // Two points 0.02 apart give the belt's direction, and a quarter turn of it gives the unit
    // vector across. At distance 0 the straightness test reaches back to -0.51, so belt::Along has
    // to accept negative distances.
    const Vec3 ahead = glm::normalize(belt::Along(distance + 0.01f) - belt::Along(distance - 0.01f));
    return Vec2(-ahead.z, ahead.x);
  };
  const float length = belt::kSpacing * (kLastVisibleBeltIndex + 2);
  for (float distance = 0; distance < length; distance += kStep) {
    // Where the direction is the same one step before and one step after, the point adds nothing
    // and is dropped. Bends keep a point every 0.5, and the first and last points are kept to mark
    // the ends.
    const bool onStraight = across(distance - kStep) == across(distance + kStep);
    if (onStraight && distance > 0 && distance + kStep < length) continue;
    const Vec3 middle = belt::Along(distance);
    left.push_back(Vec2(middle.x, middle.z) + across(distance) * halfWidth);
    right.push_back(Vec2(middle.x, middle.z) - across(distance) * halfWidth);
  }
  const Vec3 front = belt::Point(0);
  // The left side runs from front to back, so the right side is appended in reverse to make one
  // continuous outline that comes back to the front.
  left.insert(left.end(), right.rbegin(), right.rend());
  for (int i = 1; i < kCapSegments; ++i) {
    // Goes from the right side at angle 0 to the left side at 180 degrees and bulges towards -x,
    // which fits a belt that leaves the front along +x. Steps 0 and 8 are left out because the two
    // sides already hold those points.
    const float angle = kPi * static_cast<float>(i) / kCapSegments;
    left.push_back(Vec2(front.x, front.z) - halfWidth * Vec2(std::sin(angle), std::cos(angle)));
  }
  return left;
}

Shape Belt() {
  Shape slats;
  for (int i = 0; i <= kLastVisibleBeltIndex; ++i) {
    // A chevron between each two cups points the way to the front.
    const float distance = belt::kSpacing * (static_cast<float>(i) + 0.5f);
    // Points to the smaller distance, which is the front. The chevron's tip is drawn towards +z,
    // so atan2(x, z) is the turn that brings it into this direction.
    const Vec3 onward = belt::Along(distance - 0.1f) - belt::Along(distance + 0.1f);
    slats += Shape::Polygon({{0, 0.3f}, {1.05f, -0.15f}, {1.05f, -0.32f}, {0, 0.13f}})
                 .MirroredInX()
                 .Turned(0, glm::degrees(std::atan2(onward.x, onward.z)), 0)
                 .At(belt::Along(distance));
  }
  // The rail's top is 0.06 below kHeight, the rubber 0.03 below it, and the chevrons lie at the
  // height belt::Along gives. The rail reaches 1.68 from the middle and the rubber 1.3, which
  // leaves 0.38 of rail showing on each side.
  return Shape::Extrusion(BeltOutline(1.68f), belt::kHeight - 0.06f - kSurfaceY, 0.12f)
             .WithoutUnderside()
             .At(0, kSurfaceY, 0)
             .Colored(kRail.Shaded(0.8f), kRail) +
         Shape::Polygon(BeltOutline(1.3f)).At(0, belt::kHeight - 0.03f, 0).Colored(kRubber) +
         slats.Colored(kRubber.Shaded(1.25f));
}

// A ring that breathes under the next cup to go.
void BuildFrontMark(Node& root) {
  Node& mark = root.Child("Front").At(belt::Point(0) + kUp * 0.03f);
  const Mesh ring("cafe/front", [] {
    // The arrow starts at -1.05, inside the ring's edge at 1.3, and so lies 0.01 lower where the
    // two overlap.
    return Shape::Polygon(CircleContour(1.3f, 24), {CircleContour(1, 24)}) + Shape::Disc(1, 24).Shaded(0.62f) +
           Shape::Polygon({{-0.75f, -1.05f}, {0.75f, -1.05f}, {0, -2.15f}}).At(0, -0.01f, 0);
  });
  mark.Add<Model>(ring, Material{.color = kFrontGlow, .unlit = true});
  auto& player = mark.Add<ClipPlayer>();
  // The last key repeats the first, so the loop closes without a jump.
  player.Add("Breathe", 1.4f).ScaleAxes(mark, {{0, kOne}, {0.7f, {1.1f, 1, 1.1f}}, {1.4f, kOne}}).Looping();
  player.PlayOnEnable("Breathe");
}

// ---- The machine

Shape Machine(Color paint) {
  const float top = kMachineSize.y;
  const float front = -kMachineSize.z / 2;
  const Shape body = Shape::RoundedBox(kMachineSize, 0.9f, 3).WithoutUnderside().Colored(paint.Shaded(0.85f), paint);
  const Shape mouth =
      Shape::RoundedBox({0.9f, 3, 3.9f}, 0.3f, 1).At(-kMachineSize.x / 2 - 0.1f, 0, -0.7f).Colored(kSteel);
  // The count label in BuildCafe uses the same z of -0.6 and floats 0.3 above the top, just over
  // this screen at 0.18. Move them together.
  const Shape display =
      Shape::Slab({5.7f, 0.16f, 3.1f}, 0.8f, 0.1f).At(0, top, -0.6f).Colored(kSteel) +
      Shape::Polygon(RoundedRectContour({5.2f, 2.6f}, 0.6f)).At(0, top + 0.18f, -0.6f).Colored(kDisplay);
  const Shape hopper =
      Shape::Lathe({{0.6f, 0}, {1.05f, 1.5f}}, 12).Colored(Color::Hex(0x5b3620), Color::Hex(0x8d5730)) +
      Shape::Cylinder(1.15f, 0.35f, 12, 0.15f).WithoutUnderside().At(0, 1.5f, 0).Colored(kSteel);
  const Shape spareCup = Shape::Lathe({{0.6f, 0}, {0.42f, 0.85f}, {0, 0.85f}}, 10).Colored(kRail);
  const auto knob = [&](float x, Color color) {
    return Shape::Cylinder(0.42f, 0.25f, 8).WithoutUnderside().Upright().At(x, 1.9f, front).Colored(color);
  };
  // The hopper and the spare cups are sunk 0.1 into the top, so that no gap shows beneath them.
  return body + mouth + display + hopper.At(2, top - 0.1f, 1.9f) +
         spareCup.At(-2.2f, top - 0.1f, 1.9f).Repeated(2, {1.5f, 0, 0}) + knob(-1.5f, Color::Hex(0xf04343)) +
         knob(0, kFrontGlow) + knob(1.5f, kRail);
}

// ---- What stands about

Shape Plant(TypeTheme type) {
  if (type == TypeTheme::Theme2) return props::Flowers(kWhite);
  return type == TypeTheme::Theme3 ? props::Flowers(Color::Hex(0xff6fa5)) : props::Fern();
}

Shape Treat(TypeTheme type) {
  switch (type) {
    case TypeTheme::Theme1: return props::Croissant();
    case TypeTheme::Theme2: return props::Donut(Color::Hex(0xff8fc4));
    case TypeTheme::Theme3: return props::Cake(Color::Hex(0xffc2d6));
    case TypeTheme::Theme4: return props::LifeRing();
  }
  // Reached only by a value outside the four themes, which then gets an empty shape.
  return {};
}

Shape Latte(TypeTheme type) { return props::Latte(PaletteOf(type).machine).Scaled(1.2f); }

Shape Shelf(TypeTheme type) {
  const CafePalette& colors = PaletteOf(type);
  const Shape jars =
      props::Jar(Color::Hex(0x7d4a28), colors.machine) + props::Jar(kFrontGlow, colors.barEdge).At(2.5f, 0, 0);
  // The board's top is at height 0, so what stands on it needs no height of its own. The jars at
  // -7 and -4.5 are mirrored to 7 and 4.5.
  return Shape::Box({17, 0.9f, 2.2f}).At(0, -0.9f, 0).WithoutUnderside().Colored(colors.counter) + jars.At(-7, 0, 0) +
         jars.Scaled({-1, 1, 1}).At(7, 0, 0) + props::Fern().Scaled(0.8f);
}

// Shows its node's only child where the screen leaves room for it between the bars.
class TallScreenOnly final : public Component {
  static constexpr float kWidestAspect = 0.48f;

  // Switches the child and not its own node, so that it can bring the child back when the screen
  // changes. A 9:20 screen has an aspect of 0.45 and shows it; a 9:16 screen has about 0.56 and
  // does not.
  void OnUpdate() override { node.ChildAt(0).SetActive(Display::Aspect() <= kWidestAspect); }
};

void AddShade(Node& root, Vec3 position, Vec2 size, float radius) {
  root.Child("Shade").At(position + Vec3(0.25f, 0.03f, -0.3f)).Add<BlobShadow>(size, radius, 0.4f).SetTint(kShade);
}

// Keeps the themes' meshes apart: "Plant" with a theme value of 2 becomes "cafe/Plant2".
std::string MeshName(std::string_view part, TypeTheme type) {
  return fmt::format("cafe/{}{}", part, static_cast<int>(type));
}

void BuildProps(Node& root, TypeTheme type) {
  // The mesh builder captures `make` and `type` by value, so it does not depend on this call's
  // variables. `make` is a plain function pointer, so a lambda passed here cannot capture
  // anything. A shade of 0 adds no shadow.
  const auto place = [type](Node& parent, std::string name, Vec3 position, Shape (*make)(TypeTheme), float shade = 0) {
    parent.Child(name).At(position).Add<Model>(Mesh(MeshName(name, type), [=] { return make(type); }));
    if (shade > 0) AddShade(parent, position, Vec2(shade), shade);
  };
  place(root, "Plant", {-12.9f, kSurfaceY, -1.6f}, Plant, 2.6f);
  place(root, "Treat", {-8.8f, kSurfaceY, -1.4f}, Treat, 3.8f);

  Node& extras = root.Child("Extras");
  // Has to be the first child, because TallScreenOnly switches ChildAt(0). The props and their
  // shades all go below it, so they come and go together.
  Node& shown = extras.Child("Shown");
  extras.Add<TallScreenOnly>();
  place(shown, "Shelf", kShelfPosition, Shelf);
  place(shown, "Latte", {11, kSurfaceY, -37.4f}, Latte, 4);
  place(shown, "Beans", {-11.5f, kSurfaceY, -37.4f}, [](TypeTheme) { return props::Beans().Scaled(1.3f); });
}

}  // namespace

void BuildCafe(Node& root, TypeTheme type) {
  auto& theme = root.Add<Theme>();
  theme.m_TypeTheme = type;
  const CafePalette colors = PaletteOf(type);

  const Mesh room(MeshName("Room", type), [colors] { return Wall(colors) + Counter(colors) + Table(colors); });
  root.Child("Room").Add<Model>(room, Material{.unlit = true});
  root.Child("Belt").Add<Model>(Mesh("cafe/belt", Belt), Material{.gloss = 0.1f});
  BuildFrontMark(root);

  Node& machine = root.Child("Machine").At(kMachinePosition + kUp * kSurfaceY);
  machine.Add<Model>(Mesh(MeshName("Machine", type), [colors] { return Machine(colors.machine); }),
                     Material{.gloss = 0.6f});
  AddShade(root, machine.Position(), {kMachineSize.x + 0.6f, kMachineSize.z + 0.4f}, 1.2f);
  theme.m_TextCountCup = machine.Child("Count")
                             .At(0, kMachineSize.y + 0.3f, -0.6f)
                             .Add<WorldLabel>("0", TextStyle{.size = 2.2f, .color = Color::Hex(0xc9fff0)}, Facing::Up);

  BuildProps(root, type);
  theme.m_ItemContainer = root.Child("KeyBox").At(kKeyBoxPosition).Build<KeyBox>();
}

}  // namespace velmora
