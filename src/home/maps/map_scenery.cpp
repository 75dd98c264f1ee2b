/*
 * Models the islands and the parts that are built on them, out of simple coloured shapes. Each
 * entry of kScenery pairs five part functions with the five spots where their roots stand;
 * MapItem::Build runs such a function for the part and again for its outline, so the functions
 * must depend on nothing but the node they get. BuildGround makes the island from an entry's
 * colours, and BuildComingSoon dresses the map still to come. Heights tie the parts together: the
 * top of the turf is y = 0, and a part that rests on another has that one's height written into
 * its spot. Fronts are modelled facing -z and then turned towards -x or +z.
 */
#include "home/maps/map_scenery.h"

#include "home/maps/map_animation.h"
#include "puzzle/look/cafe_props.h"

namespace velmora {
namespace {

using Kind = MapAnimation::Kind;

// The island: a square of grass, sand or snow with round corners, on a cake of earth.
constexpr float kIsland = 7.0f;
constexpr float kTurf = 0.45f;
constexpr float kEarth = 1.5f;

constexpr Color kCream = Color::Hex(0xfff6e6);
constexpr Color kWood = Color::Hex(0xb47542);
constexpr Color kDarkWood = Color::Hex(0x8c5630);
constexpr Color kRed = Color::Hex(0xf04343);
constexpr Color kRibbon = Color::Hex(0xf0604a);
constexpr Color kGold = Color::Hex(0xffc929);
constexpr Color kTeal = Color::Hex(0x2aa7a0);
constexpr Color kGlass = Color::Hex(0x7cc7f0);
constexpr Color kLeaf = Color::Hex(0x4caf50);
constexpr Color kLeafLight = Color::Hex(0x8fd65c);
constexpr Color kBark = Color::Hex(0x7a4a2a);
constexpr Color kStone = Color::Hex(0xd9cbb6);
constexpr Color kSteel = Color::Hex(0xdde3ea);
constexpr Color kInk = Color::Hex(0x4a2616);
constexpr Color kWater = Color::Hex(0x4fc3f7);
constexpr Color kSnow = Color::Hex(0xf7fbff);
constexpr Color kPink = Color::Hex(0xff9cc8);
constexpr Color kStraw = Color::Hex(0xe8b65a);

// ---- Small things, each standing on the origin

Shape Tree(float height, Color leaves) {
  // The height is nominal. The largest ball is centred at 0.62 of it with a radius of 0.28, so the
  // tree ends at 0.9: Tree(2.6f) is 2.34 high. The trunk ends at 0.55, inside that ball, which
  // starts at 0.34.
  const Shape trunk = Shape::Cylinder(0.16f, height * 0.55f, 8).Colored(kBark.Shaded(0.8f), kBark);
  const Shape crown = Shape::Sphere(height * 0.28f, 10).At(0, height * 0.62f, 0) +
                      Shape::Sphere(height * 0.22f, 10).At(height * 0.18f, height * 0.5f, height * 0.08f) +
                      Shape::Sphere(height * 0.2f, 10).At(-height * 0.16f, height * 0.52f, -height * 0.1f);
  return trunk + crown.Colored(leaves.Shaded(0.8f), Lerp(leaves, kWhite, 0.25f));
}

// Here the height is exact: the third tier starts at 0.18 + 0.44 = 0.62 of it and is 0.38 tall.
// The tiers overlap, the first ending at 0.56 and the second starting at 0.40.
Shape Pine(float height) {
  Shape pine = Shape::Cylinder(0.14f, height * 0.25f, 8).Colored(kBark);
  for (int i = 0; i < 3; ++i) {
    const float tier = static_cast<float>(i);
    pine += Shape::Cone(height * (0.36f - 0.08f * tier), height * 0.38f, 10)
                .At(0, height * (0.18f + 0.22f * tier), 0)
                .Colored(Color::Hex(0x2e7d4f), Color::Hex(0x5cb85c));
    // The snow is a flat cone a little wider than the tier above it, 0.30 of the height against
    // 0.28 at the first tier, so a white rim stays visible under the next green cone.
    pine += Shape::Cone(height * (0.3f - 0.07f * tier), height * 0.12f, 10)
                .At(0, height * (0.42f + 0.22f * tier), 0)
                .Colored(kSnow);
  }
  return pine;
}

// The second dome makes the bush lopsided: it reaches 0.8 + 0.75 = 1.55 radii towards +x and one
// radius towards -x. Bush(0.5f) therefore needs 0.78 on one side and 0.5 on the other.
Shape Bush(float radius, Color leaves) {
  return (Shape::Dome(radius, 10) + Shape::Dome(radius * 0.75f, 10).At(radius * 0.8f, 0, 0.2f))
      .Colored(leaves.Shaded(0.85f), Lerp(leaves, kWhite, 0.2f));
}

Shape Stool(Color seat) {
  return Shape::Cylinder(0.05f, 0.55f, 6).Colored(kDarkWood) +
         Shape::Cylinder(0.28f, 0.1f, 12, 0.03f).At(0, 0.55f, 0).Colored(seat);
}

// A round table with a stool on each side.
Shape TableSet(Color cloth, Color seat) {
  // The table top ends at 0.8 + 0.1 = 0.9, which is where the cup stands.
  const Shape table = Shape::Cylinder(0.07f, 0.8f, 6).Colored(kDarkWood) +
                      Shape::Cylinder(0.22f, 0.06f, 10).Colored(kDarkWood) +
                      Shape::Cylinder(0.55f, 0.1f, 14, 0.03f).At(0, 0.8f, 0).Colored(cloth) +
                      props::Latte(kCream).Scaled(0.12f).At(0.15f, 0.9f, 0);
  // The stools have a radius of 0.28, so the set reaches 0.85 + 0.28 = 1.13 from its middle, and a
  // gap of 0.02 stays between seat and table edge.
  return table + Stool(seat).At(0.85f, 0, 0) + Stool(seat).At(-0.85f, 0, 0);
}

Shape Flowerbed(Color petals) {
  // The bloom has its origin in the flower's centre with the stem hanging below. Raised to 0.62,
  // the stem starts at 0.27, just under the soil, so no gap shows.
  const Shape bloom =
      Shape::Sphere(0.13f, 6).Colored(petals) + Shape::Cylinder(0.03f, 0.35f, 4).At(0, -0.35f, 0).Colored(kLeaf);
  // Four blooms 0.3 apart cover 0.9, so starting at -0.45 centres the row.
  return Shape::RoundedBox({1.4f, 0.3f, 0.5f}, 0.08f).Colored(kWood.Shaded(0.8f), kWood) +
         Shape::Box({1.25f, 0.05f, 0.38f}).At(0, 0.28f, 0).Colored(Color::Hex(0x5b3620)) +
         bloom.At(-0.45f, 0.62f, 0).Repeated(4, {0.3f, 0, 0});
}

// The pieces overlap on purpose of height: the globe spans 2.13 to 2.57, taking in the end of the
// pole at 2.35 and the foot of the cap at 2.5. The lamp is 2.7 high in all.
Shape Lamp() {
  return Shape::Cylinder(0.2f, 0.15f, 8).Colored(kInk) + Shape::Cylinder(0.06f, 2.2f, 8).Colored(kInk) +
         Shape::Sphere(0.22f, 10).At(0, 2.35f, 0).Colored(Color::Hex(0xfff3b0)) +
         Shape::Cone(0.28f, 0.2f, 8).At(0, 2.5f, 0).Colored(kInk);
}

// Alternating stripes of a roof's edge that hang over a front facing -z.
Shape Awning(float width, Color stripe, Color gap, int stripes = 7) {
  Shape awning;
  // The stripes share the width equally and are placed by their centres. A width of 3 with 7
  // stripes gives steps of 0.43 and centres from -1.29 to 1.29. An odd number ends in the same
  // colour on both sides; with 6 the two ends differ.
  const float step = width / static_cast<float>(stripes);
  for (int i = 0; i < stripes; ++i) {
    const float x = -width / 2 + step * (static_cast<float>(i) + 0.5f);
    awning += Shape::RoundedBox({step, 0.08f, 0.9f}, 0.03f, 1)
                  .Turned(-28, 0, 0)
                  .At(x, 0, -0.4f)
                  .Colored(i % 2 == 0 ? stripe : gap);
    // A dome turned upside down makes the rounded end of each strip. It takes its colour by the
    // same test as the strip, so the two must be changed together.
    awning += Shape::Dome(step / 2, 8)
                  .Scaled({1, 0.6f, 0.4f})
                  .Turned(180, 0, 0)
                  .At(x, -0.42f, -0.82f)
                  .Colored(i % 2 == 0 ? stripe : gap);
  }
  return awning;
}

// A window with its frame in the front facing -z.
Shape Window(Vec2 size, Color frame) {
  // The origin is the centre of the pane, so a caller's y is the height of the middle. The frame
  // is 0.16 larger in all, showing 0.08 on each side, and the glass lies 0.01 in front of it so
  // that the two surfaces do not flicker through each other.
  return Shape::Quad(size + 0.16f).Colored(frame) +
         Shape::Quad(size).At(0, 0, -0.01f).Colored(kGlass, Lerp(kGlass, kWhite, 0.5f));
}

Shape Parasol(float radius, Color stripe, float height = 2.1f) {
  Shape top;
  // Each segment is a cone squeezed to 0.42 in depth and pushed out by the same share of the
  // radius, so its inner edge touches the pole before it is turned into place. Eight segments of
  // 45 degrees close the circle; the number must stay even for the two colours to alternate all
  // the way round.
  for (int i = 0; i < 8; ++i) {
    top += Shape::Cone(radius, radius * 0.45f, 16)
               .Scaled({1, 1, 0.42f})
               .At(0, 0, radius * 0.42f)
               .Turned(0, 45 * static_cast<float>(i), 0)
               .Colored(i % 2 == 0 ? stripe : kCream);
  }
  return Shape::Cylinder(0.05f, height, 6).Colored(kCream) + top.At(0, height - 0.3f, 0) +
         Shape::Sphere(0.09f, 6).At(0, height + 0.17f, 0).Colored(stripe);
}

// ---- Street cart

void CartPlaza(Node& root) {
  // The slab is 0.12 thick and the cart's spot is 0.12 high, so the cart stands on the stone. The
  // bench seat lies at 0.45, on legs of just that height.
  root.Add<Model>(Mesh("map/cart/plaza", [] {
    Shape stones;
    for (int i = 0; i < 5; ++i) {
      stones += Shape::Cylinder(0.3f, 0.08f, 8)
                    .At(-2.1f + 0.55f * static_cast<float>(i), 0, 1.6f + 0.2f * std::sin(float(i)));
    }
    return Shape::Cylinder(2.45f, 0.12f, 28, 0.05f).Colored(kStone.Shaded(0.9f), kStone) +
           Shape::Torus(2.45f, 0.1f, 28, 6).At(0, 0.08f, 0).Colored(kStone.Shaded(0.8f)) +
           stones.Colored(kStone.Shaded(0.95f)) +
           Shape::RoundedBox({1.6f, 0.12f, 0.5f}, 0.05f).At(0, 0.45f, 0).Colored(kWood) +
           Shape::Box({0.1f, 0.45f, 0.4f}).At(-0.65f, 0, 0).Colored(kDarkWood) +
           Shape::Box({0.1f, 0.45f, 0.4f}).At(0.65f, 0, 0).Colored(kDarkWood);
  }));
}

void CartBody(Node& root) {
  root.Add<Model>(Mesh("map/cart/body", [] {
    // The wheel is laid on its side so that its axle runs along z. The hub is 0.04 longer than the
    // tyre and is set back by 0.02, so it stands out equally on both faces.
    const Shape wheel = Shape::Cylinder(0.5f, 0.16f, 16, 0.04f).Turned(90, 0, 0).Colored(kInk) +
                        Shape::Cylinder(0.18f, 0.2f, 8).Turned(90, 0, 0).At(0, 0, -0.02f).Colored(kGold);
    // The body spans 0.45 to 1.55 and the counter on it ends at 1.69. With the cart's spot at 0.12
    // that is 1.81 above the turf, and the umbrella and the machine have their spots at 1.82. A
    // change of height here has to be carried into those two.
    const Shape box = Shape::RoundedBox({2.6f, 1.1f, 1.4f}, 0.15f).At(0, 0.45f, 0).Colored(kRed.Shaded(0.85f), kRed) +
                      Shape::RoundedBox({2.7f, 0.14f, 1.5f}, 0.06f).At(0, 1.55f, 0).Colored(kCream) +
                      Shape::Box({2.3f, 0.18f, 0.02f}).At(0, 0.95f, -0.71f).Colored(kCream) +
                      Shape::Box({2.3f, 0.18f, 0.02f}).At(0, 0.95f, 0.71f).Colored(kCream);
    const Shape handle =
        Shape::Tube({{1.3f, 0.9f, -0.5f}, {2.0f, 1.0f, -0.5f}, {2.0f, 1.0f, 0.5f}, {1.3f, 0.9f, 0.5f}}, 0.05f, 6)
            .Colored(kSteel);
    // With a radius of 0.5 and the axle at 0.5, the wheels touch the ground. The pair at -z is
    // turned by 180 degrees so that it extends outwards from the body as the other pair does.
    return box + handle + wheel.At(-0.7f, 0.5f, 0.78f) + wheel.At(0.7f, 0.5f, 0.78f) +
           wheel.Turned(0, 180, 0).At(-0.7f, 0.5f, -0.78f) + wheel.Turned(0, 180, 0).At(0.7f, 0.5f, -0.78f);
  }));
}

// It stands on the cart's top, so that it is built upwards from there and its price tag never lies on the cart.
void CartUmbrella(Node& root) {
  // MapAnimation turns the node it sits on, so the umbrella gets a node of its own. The foot of
  // the pole is that node's origin, which makes it the pivot: the pole stays on the counter while
  // the top sways.
  Node& top = root.Child("Umbrella");
  top.Add<Model>(Mesh("map/cart/umbrella", [] { return Parasol(1.9f, kRibbon, 1.4f); }));
  top.Add<MapAnimation>(Kind::Sway, kRight, 2.5f, 3.2f);
}

void CartMachine(Node& root) {
  root.Add<Model>(Mesh("map/cart/machine", [] {
    const Shape machine = Shape::RoundedBox({0.8f, 0.7f, 0.6f}, 0.1f).Colored(kSteel.Shaded(0.85f), kSteel) +
                          Shape::Cylinder(0.08f, 0.25f, 6).At(-0.15f, 0.7f, 0).Colored(kInk) +
                          Shape::Box({0.5f, 0.06f, 0.2f}).At(0, 0.25f, -0.32f).Colored(kInk);
    // The cups are spaced 0.3 apart from the origin on, so the shift below puts them at x = 0.2,
    // 0.5 and 0.8, clear of the machine on the left.
    const Shape cups = Shape::Cylinder(0.12f, 0.22f, 8).Colored(kCream).Repeated(3, {0.3f, 0, 0});
    // The disc and the lines lie at z = -0.05, just in front of the board's face at -0.04. Turning
    // the whole sign later brings them round with it.
    const Shape sign = Shape::RoundedBox({1.5f, 0.5f, 0.08f}, 0.08f).Colored(kCream) +
                       Shape::Disc(0.17f, 12).Upright().At(-0.45f, 0.25f, -0.05f).Colored(kInk) +
                       Shape::Box({0.7f, 0.08f, 0.02f}).At(0.2f, 0.3f, -0.05f).Colored(kRed) +
                       Shape::Box({0.5f, 0.06f, 0.02f}).At(0.1f, 0.15f, -0.05f).Colored(kRed);
    // The sign stands at the back of the counter, its face to the street, under the umbrella's edge.
    return machine.At(-0.62f, 0, 0) + cups.At(0.2f, 0, -0.25f) + sign.Turned(0, 180, 0).At(0, 0, -0.55f);
  }));
}

void CartGarden(Node& root) {
  root.Add<Model>(Mesh("map/cart/garden", [] {
    // Turned works about the origin, so a piece is turned first and moved afterwards. The pink bed
    // ends up at (-2.6, 0.8) in x and z; moved first and then turned by 90 degrees it would land
    // at (0.8, 2.6).
    return Tree(2.6f, kLeaf).At(2.2f, 0, -2.0f) + Lamp().At(-2.4f, 0, -2.3f) +
           Bush(0.45f, kLeafLight).At(2.4f, 0, 1.2f) + Flowerbed(kPink).Turned(0, 90, 0).At(-2.6f, 0, 0.8f) +
           Flowerbed(kGold).At(0.4f, 0, 2.7f) + TableSet(kCream, kRibbon).Turned(0, 30, 0).At(-1.3f, 0, 1.3f) +
           TableSet(kCream, kTeal).Turned(0, -20, 0).At(1.5f, 0, 1.2f);
  }));
}

// ---- Corner café

constexpr float kCafeHeight = 2.4f;

void CafeTerrace(Node& root) {
  root.Add<Model>(Mesh("map/cafe/terrace", [] {
    Shape planks;
    // Planks 0.56 deep at steps of 0.6 leave gaps of 0.04. Nine of them run from -2.4 to 2.4 and
    // are centred on the island. Their top at 0.14 is the height of the walls' spot.
    for (int i = 0; i < 9; ++i) {
      planks += Shape::RoundedBox({5.6f, 0.14f, 0.56f}, 0.04f, 1)
                    .At(0, 0, -2.4f + 0.6f * static_cast<float>(i))
                    .Colored(i % 2 == 0 ? kWood : kWood.Shaded(0.92f));
    }
    return planks + Shape::Box({0.12f, 0.5f, 5.4f}).At(-2.85f, 0, 0).Colored(kDarkWood);
  }));
}

void CafeWalls(Node& root) {
  root.Add<Model>(Mesh("map/cafe/walls", [] {
    const Shape body = Shape::RoundedBox({3.2f, kCafeHeight, 2.8f}, 0.12f).Colored(kCream.Shaded(0.9f), kCream);
    // Two windows 1.2 apart are centred by the shift of -0.6. The wall is 1.4 from the middle, so
    // at -1.42 they stand 0.02 in front of it, and the half turn below carries them to the +z
    // side.
    const Shape sideWindows = Window({0.9f, 0.9f}, kTeal).At(0, 1.3f, 0).Repeated(2, {1.2f, 0, 0}).At(-0.6f, 0, -1.42f);
    // The front is put together around x = 0 and placed as one piece. The door is 1.6 high and has
    // its centre at 0.8, so it reaches down to the floor.
    const Shape front = Window({1.5f, 1.0f}, kTeal).At(0.6f, 1.25f, 0) +
                        Shape::Quad({0.8f, 1.6f}).At(-0.9f, 0.8f, 0).Colored(kTeal.Shaded(0.85f)) +
                        Shape::Sphere(0.06f, 6).At(-0.65f, 0.8f, -0.03f).Colored(kGold);
    // This front belongs on the short axis of the view, at -x: the quarter turn swings z = -1.62
    // to x = -1.62, which is 0.02 outside the wall at half of 3.2. A change of the body's width or
    // depth must move these offsets too.
    return body + sideWindows.Turned(0, 180, 0) + front.At(0, 0, -1.62f).Turned(0, 90, 0) +
           Shape::Box({3.3f, 0.15f, 2.9f}).Colored(kStone.Shaded(0.85f));
  }));
}

void CafeRoof(Node& root) {
  root.Add<Model>(Mesh("map/cafe/roof", [] {
    // The two slabs are 0.35 + 0.22 = 0.57 high. On walls of 2.4 that makes 2.97, and the sign's
    // spot is written as 2.95 above the terrace, so the cup's base sinks in slightly. That number
    // does not follow kCafeHeight by itself.
    return Shape::RoundedBox({3.6f, 0.35f, 3.2f}, 0.12f).Colored(kRed.Shaded(0.8f), kRed) +
           Shape::RoundedBox({3.3f, 0.22f, 2.9f}, 0.1f).At(0, 0.35f, 0).Colored(kRibbon) +
           Awning(3.0f, kRed, kCream).At(0, -0.1f, -1.6f).Turned(0, 180, 0) +
           Awning(2.6f, kRed, kCream, 6).At(0, -0.1f, -1.8f).Turned(0, 90, 0);
  }));
}

void CafeSign(Node& root) {
  // The cup and the steam are separate children because Bob rewrites the position of its own node;
  // the steam's source stays still while the cup rises and sinks by 0.12.
  Node& cup = root.Child("Cup");
  cup.Add<Model>(Mesh("map/cafe/cup", [] {
    return props::Latte(kCream).Scaled(0.55f) + Shape::Cylinder(0.5f, 0.12f, 12).Colored(kStone);
  }));
  cup.Add<MapAnimation>(Kind::Bob, kUp, 0.12f, 2.4f);
  // A stream takes just the colour from these arguments; amount and period are not used for Puffs
  // and are passed as 0.
  root.Child("Steam").At(0, 0.9f, 0).Add<MapAnimation>(Kind::Puffs, kUp, 0, 0, kWhite.WithAlpha(0.7f));
}

void CafeGarden(Node& root) {
  root.Add<Model>(Mesh("map/cafe/garden", [] {
    // The two tables stand towards -x and +z, in front of the sides that have windows, and the
    // tree and the bush stay behind at -z. The spot of this part is the origin, so these are
    // island coordinates.
    return Tree(2.4f, kLeaf).At(-2.4f, 0, -2.4f) + Bush(0.5f, kLeafLight).At(2.3f, 0, -2.5f) +
           TableSet(kCream, kRibbon).At(-1.8f, 0, 1.6f) + TableSet(kCream, kTeal).Turned(0, 60, 0).At(0.6f, 0, 2.3f) +
           Flowerbed(kPink).Turned(0, 90, 0).At(-2.9f, 0, 0) + Lamp().At(2.6f, 0, 2.6f);
  }));
}

// ---- Beach bar

void BeachDeck(Node& root) {
  root.Add<Model>(Mesh("map/beach/deck", [] {
    Shape deck;
    // Seven planks 0.5 deep at steps of 0.5 lie edge to edge. They rest at 0.4 and are 0.14 thick,
    // which gives the 0.54 of the hut's spot.
    for (int i = 0; i < 7; ++i) {
      deck += Shape::RoundedBox({3.6f, 0.14f, 0.5f}, 0.04f, 1)
                  .At(0, 0.4f, -1.5f + 0.5f * static_cast<float>(i))
                  .Colored(i % 2 == 0 ? Lerp(kWood, kWhite, 0.15f) : kWood);
    }
    // The posts are 0.45 high and the planks begin at 0.4, so the ends of the posts are hidden in
    // the deck.
    const Shape post = Shape::Cylinder(0.1f, 0.45f, 6).Colored(kDarkWood);
    return deck + post.At(-1.6f, 0, -1.4f) + post.At(1.6f, 0, -1.4f) + post.At(-1.6f, 0, 1.4f) +
           post.At(1.6f, 0, 1.4f) + Shape::Box({0.8f, 0.2f, 0.5f}).At(-2.1f, 0, 0).Colored(kWood) +
           Shape::Box({0.8f, 0.2f, 0.5f}).At(-2.3f, 0.2f, 0).Colored(Lerp(kWood, kWhite, 0.1f));
  }));
}

void BeachHut(Node& root) {
  root.Add<Model>(Mesh("map/beach/hut", [] {
    // The poles carry the roof: 0.54 for the deck and 2.1 for the poles make 2.64, the height of
    // the thatch's spot.
    const Shape pole = Shape::Cylinder(0.09f, 2.1f, 6).Colored(kStraw.Shaded(0.8f), kStraw);
    const Shape counter = Shape::RoundedBox({2.6f, 1.0f, 0.5f}, 0.08f).Colored(kStraw.Shaded(0.75f), kStraw);
    const Shape bottles = Shape::Cylinder(0.07f, 0.3f, 6).Colored(Color::Hex(0x58c437)).Repeated(3, {0.25f, 0, 0}) +
                          Shape::Cylinder(0.07f, 0.3f, 6).At(0.75f, 0, 0).Colored(kRed);
    // The same counter is used twice, once swung round to the -x side and once left at +z, so that
    // together they form a corner. The board on the second ends at 1.1, where the bottles stand.
    return pole.At(-1.2f, 0, -1.2f) + pole.At(1.2f, 0, -1.2f) + pole.At(-1.2f, 0, 1.2f) + pole.At(1.2f, 0, 1.2f) +
           counter.At(0, 0, -1.1f).Turned(0, 90, 0) + counter.At(0, 0, 1.1f) +
           Shape::RoundedBox({2.6f, 0.1f, 0.7f}, 0.04f).At(0, 1.0f, 1.1f).Colored(kDarkWood) +
           bottles.At(-0.5f, 1.1f, 1.1f);
  }));
}

void BeachThatch(Node& root) {
  Node& roof = root.Child("Roof");
  roof.Add<Model>(Mesh("map/beach/thatch", [] {
    // The ring under the cone hangs 0.15 below the part's origin and hides the ends of the poles.
    // These stand 1.7 from the middle, well inside the radius of 2.3.
    return Shape::Cone(2.3f, 1.3f, 10).Colored(kStraw.Shaded(0.8f), Lerp(kStraw, kWhite, 0.2f)) +
           Shape::Cylinder(2.3f, 0.2f, 10).At(0, -0.15f, 0).Colored(kStraw.Shaded(0.7f)) +
           Shape::Sphere(0.16f, 6).At(0, 1.3f, 0).Colored(kRibbon);
  }));
}

void BeachPalm(Node& root) {
  Node& palm = root.Child("Palm");
  palm.Add<Model>(Mesh("map/beach/palm", [] {
    Shape trunk;
    // The trunk leans further the higher it gets, because its shift grows with the square of the
    // index: 0.0072 for the second piece and 0.26 for the seventh. Pieces 0.45 high at steps of
    // 0.42 overlap, so the bend opens no gaps.
    for (int i = 0; i < 7; ++i) {
      const float t = static_cast<float>(i);
      trunk += Shape::Cylinder(0.22f - 0.015f * t, 0.45f, 8, 0.05f)
                   .At(0.06f * t * t * 0.12f, 0.42f * t, 0)
                   .Colored(Lerp(kBark, kWhite, i % 2 == 0 ? 0.1f : 0.25f));
    }
    // A frond is 2.4 long and is moved out by 1.0, so its inner end passes the middle by 0.2 and
    // the seven fronds join there. The turn of 18 degrees comes after the move and lowers the
    // outer end.
    const Shape frond =
        Shape::Ellipsoid({0.3f, 0.06f, 1.2f}, 8).At(0, 0, 1.0f).Turned(18, 0, 0).Colored(kLeaf, kLeafLight);
    // The crown sits at (0.4, 2.95), close to the end of the trunk, which is worked out above as
    // 0.26 across and 2.97 up. A change to the loop has to be followed here and by the coconuts.
    return trunk + frond.Around(7).At(0.4f, 2.95f, 0) + Shape::Sphere(0.14f, 6).At(0.3f, 2.8f, 0.2f).Colored(kBark) +
           Shape::Sphere(0.14f, 6).At(0.5f, 2.78f, -0.15f).Colored(kBark);
  }));
  // The pivot is the foot of the palm, so trunk and crown lean together.
  palm.Add<MapAnimation>(Kind::Sway, kForward, 2, 3.6f);
}

void BeachFun(Node& root) {
  root.Add<Model>(Mesh("map/beach/fun", [] {
    const Shape lounger =
        Shape::RoundedBox({0.7f, 0.1f, 1.5f}, 0.04f).At(0, 0.3f, 0).Colored(kCream) +
        Shape::RoundedBox({0.7f, 0.7f, 0.1f}, 0.04f).Turned(-35, 0, 0).At(0, 0.32f, -0.72f).Colored(kCream) +
        Shape::Box({0.6f, 0.3f, 0.08f}).At(0, 0, 0.6f).Colored(kTeal) +
        Shape::Box({0.6f, 0.3f, 0.08f}).At(0, 0, -0.5f).Colored(kTeal);
    // The board is centred at 1.15 with a half height of 1.2, so its tip is 0.05 under the sand
    // and stays there when the board is leaned by 8 degrees.
    const Shape board = Shape::Ellipsoid({0.35f, 1.2f, 0.08f}, 10).At(0, 1.15f, 0).Colored(kRibbon) +
                        Shape::Box({0.06f, 2.0f, 0.1f}).At(0, 0.15f, -0.02f).Colored(kCream);
    // The loungers are turned 20 degrees to either side of a half turn, so they stand at an angle
    // to each other and not in parallel.
    return lounger.Turned(0, 160, 0).At(-1.7f, 0, 1.9f) + lounger.Turned(0, 200, 0).At(-0.4f, 0, 2.3f) +
           Parasol(1.1f, kTeal).At(-1.0f, 0, 2.9f) + board.Turned(0, 20, -8).At(2.6f, 0, 1.6f) +
           props::LifeRing().Scaled(0.3f).At(1.8f, 0, 2.6f);
  }));
}

// ---- Windmill bakery

void MillYard(Node& root) {
  root.Add<Model>(Mesh("map/mill/yard", [] {
    Shape fence;
    // Eight posts at steps of 0.8 run from -2.8 to 2.8, and the rail of 6.0 passes the outer ones
    // by 0.2 on each side.
    for (int i = 0; i < 8; ++i)
      fence += Shape::Box({0.14f, 0.7f, 0.1f}).At(-2.8f + 0.8f * static_cast<float>(i), 0, 3.0f);
    fence += Shape::Box({6.0f, 0.1f, 0.06f}).At(0, 0.45f, 3.0f);
    Shape path;
    for (int i = 0; i < 6; ++i) {
      // The remainder of i shifts every second stone by 0.35, which makes the path zigzag between
      // z = 0.9 and 1.25.
      path += Shape::Cylinder(0.32f, 0.07f, 8)
                  .At(-2.6f + 0.5f * static_cast<float>(i), 0, 0.9f + 0.35f * static_cast<float>(i % 2));
    }
    // The round slab is 0.12 thick, the same as the height of the tower's spot.
    return fence.Colored(kCream.Shaded(0.95f)) + path.Colored(kStone) +
           Shape::Cylinder(1.9f, 0.12f, 24, 0.05f).Colored(kStone.Shaded(0.9f), kStone);
  }));
}

void MillTower(Node& root) {
  root.Add<Model>(Mesh("map/mill/tower", [] {
    // The profile narrows from a radius of 1.35 to 1.1 at a height of 3.2; its last point, at
    // radius 0, closes the top. With the spot at 0.12 the cap belongs at 3.32.
    const Shape tower = Shape::Lathe({{1.35f, 0}, {1.1f, 3.2f}, {0, 3.2f}}, 16).Colored(kCream.Shaded(0.88f), kCream);
    const Shape door = Shape::Quad({0.7f, 1.1f}).At(0, 0.55f, -1.33f).Turned(6, 0, 0).Colored(kDarkWood) +
                       Shape::Disc(0.35f, 10).Upright().At(0, 1.1f, -1.31f).Colored(kDarkWood);
    // The window has to follow the slope of the wall: at 2.2 the radius is 1.35 - 0.25 * 2.2 / 3.2
    // = 1.18, which is the distance used here. Another height needs another distance.
    const Shape window = Shape::Disc(0.25f, 10).Upright().Colored(kGlass).At(0, 2.2f, -1.18f);
    // The door faces 135 degrees, between -x and +z, and the windows are turned 35 degrees to
    // either side of it.
    return tower + Shape::Torus(1.3f, 0.08f, 16, 4).At(0, 0.1f, 0).Colored(kStone) + door.Turned(0, 135, 0) +
           window.Turned(0, 100, 0) + window.Turned(0, 170, 0) +
           Shape::Torus(1.15f, 0.07f, 16, 4).At(0, 2.9f, 0).Colored(kRibbon);
  }));
}

void MillCap(Node& root) {
  root.Add<Model>(Mesh("map/mill/cap", [] {
    return Shape::Cone(1.35f, 1.3f, 14).Colored(kDarkWood, kWood) +
           Shape::Sphere(0.15f, 6).At(0, 1.3f, 0).Colored(kGold);
  }));
  // The hub stands 1.34 from the tower's axis, where the cone has a radius of 0.83 at this height,
  // so the sails turn clear of the cap. The turn of 135 degrees makes them face the way they were
  // moved, and matches the door below.
  Node& sails = root.Child("Sails").At(-0.95f, 0.5f, 0.95f).Turned(0, 135, 0);
  sails.Add<Model>(Mesh("map/mill/sails", [] {
    const Shape blade = Shape::Box({0.1f, 2.1f, 0.06f}).Colored(kDarkWood) +
                        Shape::Box({0.55f, 1.6f, 0.03f}).At(0.32f, 0.5f, 0).Colored(kCream);
    // One blade reaches outwards from the origin, and quarter turns about z give the other three.
    // The hub must remain at the origin, because that is the point the sails spin about.
    return blade.Turned(0, 0, 0) + blade.Turned(0, 0, 90) + blade.Turned(0, 0, 180) + blade.Turned(0, 0, 270) +
           Shape::Cylinder(0.18f, 0.25f, 8).Turned(90, 0, 0).At(0, 0, 0.12f).Colored(kRibbon);
  }));
  // The spin is applied on top of the rest rotation, so the axis is the sails' own and not the
  // island's. At 40 degrees a second a full turn takes 9 seconds.
  sails.Add<MapAnimation>(Kind::Spin, kForward, 40);
}

void MillStall(Node& root) {
  root.Add<Model>(Mesh("map/mill/stall", [] {
    // Legs of 0.9 and a board of 0.12 put the counter at 1.02, and the three cakes are placed at
    // that height.
    const Shape leg = Shape::Box({0.1f, 0.9f, 0.1f}).Colored(kDarkWood);
    return Shape::RoundedBox({2.2f, 0.12f, 1.0f}, 0.04f).At(0, 0.9f, 0).Colored(kWood) + leg.At(-1.0f, 0, -0.4f) +
           leg.At(1.0f, 0, -0.4f) + leg.At(-1.0f, 0, 0.4f) + leg.At(1.0f, 0, 0.4f) +
           Shape::Box({2.2f, 0.3f, 0.05f}).At(0, 0.65f, 0.5f).Colored(kRibbon) +
           props::Croissant().Scaled(0.25f).At(-0.6f, 1.02f, 0) + props::Cake(kPink).Scaled(0.22f).At(0.15f, 1.02f, 0) +
           props::Donut(Color::Hex(0x9a5b36)).Scaled(0.22f).At(0.75f, 1.02f, 0.1f) +
           Shape::Box({0.08f, 1.5f, 0.08f}).At(-1.05f, 0.9f, -0.45f).Colored(kDarkWood) +
           Shape::Box({0.08f, 1.5f, 0.08f}).At(1.05f, 0.9f, -0.45f).Colored(kDarkWood) +
           Awning(2.3f, kRibbon, kCream, 6).At(0, 2.5f, -0.05f).Turned(0, 180, 0);
  }));
}

void MillWheat(Node& root) {
  root.Add<Model>(Mesh("map/mill/wheat", [] {
    // The cone is turned upside down, so its point is at 1.15 - 0.45 = 0.7, the top of the stalks,
    // and the ears spread upwards from there.
    const Shape sheaf =
        Shape::Cylinder(0.22f, 0.7f, 8).Colored(kStraw.Shaded(0.8f), kStraw) +
        Shape::Cone(0.35f, 0.45f, 8).Turned(180, 0, 0).At(0, 1.15f, 0).Colored(Lerp(kStraw, kWhite, 0.2f)) +
        Shape::Torus(0.23f, 0.05f, 8, 4).At(0, 0.45f, 0).Colored(kRibbon);
    const Shape sack = Shape::Ellipsoid({0.35f, 0.4f, 0.3f}, 8).At(0, 0.38f, 0).Colored(Color::Hex(0xe9d7b4), kCream) +
                       Shape::Cylinder(0.1f, 0.15f, 6).At(0, 0.72f, 0).Colored(Color::Hex(0xe9d7b4));
    return sheaf.At(2.5f, 0, 2.3f) + sheaf.At(2.1f, 0, 2.6f) + sheaf.At(2.8f, 0, 1.9f) + sack.At(-2.6f, 0, 2.2f) +
           sack.At(-2.1f, 0, 2.5f) + Tree(2.2f, kLeafLight).At(2.6f, 0, -2.6f) + Bush(0.4f, kLeaf).At(-2.7f, 0, -2.5f);
  }));
}

// ---- Blossom teahouse

void TeaPond(Node& root) {
  root.Add<Model>(Mesh("map/tea/pond", [] {
    Shape rim;
    for (int i = 0; i < 10; ++i) {
      // Ten stones stand 36 degrees apart on an oval of 1.25 by 1.0. The water is 1.2 by 0.98, so
      // its edge runs under the stones and is not seen.
      const float angle = 2 * kPi * static_cast<float>(i) / 10;
      rim += Shape::Sphere(0.22f, 6).Scaled({1, 0.55f, 1}).At(1.25f * std::cos(angle), 0.05f, 1.0f * std::sin(angle));
    }
    // The water lies at 0.04 and the leaves at 0.06; the small difference keeps the flat discs
    // from lying in the same plane.
    return Shape::Disc(1.2f, 20).Scaled({1, 1, 0.82f}).At(0, 0.04f, 0).Colored(kWater) + rim.Colored(kStone) +
           Shape::Disc(0.22f, 8).At(0.3f, 0.06f, 0.2f).Colored(kLeafLight) +
           Shape::Disc(0.16f, 8).At(-0.4f, 0.06f, -0.2f).Colored(kLeafLight) +
           Shape::Sphere(0.1f, 6).At(0.3f, 0.1f, 0.2f).Colored(kPink);
  }));
}

void TeaHouse(Node& root) {
  root.Add<Model>(Mesh("map/tea/house", [] {
    // The body starts on the base at 0.35 and ends at 2.05. The beam on it ends at 2.12, just over
    // the roofs' spot at 2.1, so the first roof closes on it without a gap.
    const Shape body = Shape::Box({3.0f, 1.7f, 2.6f}).At(0, 0.35f, 0).Colored(kCream);
    const Shape posts = Shape::Box({0.16f, 1.7f, 0.16f}).Colored(kDarkWood);
    const Shape panes = Shape::Quad({0.55f, 1.0f}).Colored(Color::Hex(0xfff1cf)).Repeated(3, {0.7f, 0, 0});
    return Shape::RoundedBox({3.6f, 0.35f, 3.2f}, 0.08f).Colored(kStone.Shaded(0.85f), kStone) + body +
           posts.At(-1.5f, 0.35f, -1.3f) + posts.At(1.5f, 0.35f, -1.3f) + posts.At(-1.5f, 0.35f, 1.3f) +
           posts.At(1.5f, 0.35f, 1.3f) + panes.At(-0.7f, 1.25f, -1.31f).Turned(0, 90, 0) +
           panes.At(-0.7f, 1.25f, -1.31f).Turned(0, 180, 0) +
           Shape::Box({3.1f, 0.12f, 2.7f}).At(0, 2.0f, 0).Colored(kDarkWood);
  }));
}

Shape TeaRoof(float width, float depth) {
  // A cone of four sides is a pyramid, and the turn of 45 degrees sets its sides along x and z. It
  // must come before the scaling, which would otherwise skew it. The sides are then 0.707 from the
  // middle, so a width of 4.2 gives 4.2 * 0.72 * 0.707 = 2.14 on each side, a little over the
  // width asked for.
  const Shape roof = Shape::Cone(1, 1, 4, 0.32f).Turned(0, 45, 0).Scaled({width * 0.72f, 0.7f, depth * 0.72f});
  return roof.Colored(Color::Hex(0x2e8b7a), Color::Hex(0x5cc2a8)) +
         Shape::Box({width * 0.35f, 0.12f, depth * 0.35f}).At(0, 0.68f, 0).Colored(Color::Hex(0x2e8b7a));
}

void TeaRoofs(Node& root) {
  root.Add<Model>(Mesh("map/tea/roofs", [] {
    // The upper storey spans 0.7 to 1.3. It starts inside the lower roof, whose ridge ends at 0.8,
    // and ends inside the upper one, which starts at 1.25.
    return TeaRoof(4.2f, 3.8f) + Shape::Box({1.6f, 0.6f, 1.4f}).At(0, 0.7f, 0).Colored(kCream) +
           TeaRoof(2.6f, 2.3f).At(0, 1.25f, 0) + Shape::Sphere(0.16f, 6).At(0, 2.15f, 0).Colored(kGold);
  }));
}

void TeaBlossom(Node& root) {
  Node& tree = root.Child("Tree");
  tree.Add<Model>(Mesh("map/tea/blossom", [] {
    // The second tube starts at the bend of the first, (0.1, 1.0, 0), so the two must be moved
    // together to keep the fork closed.
    const Shape branch = Shape::Tube({{0, 0, 0}, {0.1f, 1.0f, 0}, {0.5f, 1.7f, 0.1f}}, 0.14f, 6) +
                         Shape::Tube({{0.1f, 1.0f, 0}, {-0.5f, 1.6f, -0.2f}}, 0.1f, 6);
    const Shape blossoms = Shape::Sphere(0.55f, 10).At(0.5f, 2.0f, 0.1f) +
                           Shape::Sphere(0.5f, 10).At(-0.5f, 1.85f, -0.2f) +
                           Shape::Sphere(0.45f, 10).At(0, 2.35f, -0.1f) + Shape::Sphere(0.4f, 10).At(0.1f, 1.8f, 0.45f);
    return branch.Colored(kBark) + blossoms.Colored(Color::Hex(0xf47fb4), Color::Hex(0xffd3e6));
  }));
  tree.Add<MapAnimation>(Kind::Sway, kForward, 1.5f, 4);
  // The petals have their own node, so the swaying tree does not carry their source along. At 1.9
  // it lies among the blossoms, whose centres are between 1.8 and 2.35.
  root.Child("Petals").At(0, 1.9f, 0).Add<MapAnimation>(Kind::Petals, kUp, 0, 0, Color::Hex(0xffb3d4));
}

// A red bridge that arches over the pond along z, its ends on the grass beyond the rim.
Shape ArchedBridge() {
  constexpr float kHalfSpan = 1.45f;
  constexpr float kRise = 0.45f;
  constexpr int kPlanks = 9;
  // One curve serves the planks, beams, rails and posts, so they cannot drift apart. t runs from 0
  // to 1 along the bridge: 0 gives z = -1.45 at the bare lift, 0.5 gives the middle, 0.45 higher,
  // and 1 gives z = 1.45.
  const auto arch = [&](float t, float x, float lift) {
    return Vec3(x, lift + kRise * std::sin(kPi * t), -kHalfSpan + 2 * kHalfSpan * t);
  };
  Shape planks;
  std::vector<Vec3> left, right, leftRail, rightRail;
  for (int i = 0; i < kPlanks; ++i) {
    // Dividing by one less than the number puts a plank on each end. The steps are 2.9 / 8 = 0.36
    // along z, so planks 0.3 deep leave narrow gaps.
    const float t = static_cast<float>(i) / (kPlanks - 1);
    planks += Shape::Box({0.9f, 0.07f, 0.3f}).At(arch(t, 0, 0.05f));
    left.push_back(arch(t, -0.42f, 0.02f));
    right.push_back(arch(t, 0.42f, 0.02f));
    leftRail.push_back(arch(t, -0.42f, 0.5f));
    rightRail.push_back(arch(t, 0.42f, 0.5f));
  }
  Shape posts;
  // Posts stand at the two ends and in the middle, on both sides. They are 0.5 high from a lift of
  // 0.02 and so end at 0.52, inside the rail at 0.5.
  for (const float t : {0.f, 0.5f, 1.f}) {
    for (const float x : {-0.42f, 0.42f}) {
      const Vec3 foot = arch(t, x, 0.02f);
      posts += Shape::Cylinder(0.045f, 0.5f, 6).At(foot);
    }
  }
  return planks.Colored(kRed.Shaded(0.9f), kRed) +
         (Shape::Tube(left, 0.06f, 6) + Shape::Tube(right, 0.06f, 6) + Shape::Tube(leftRail, 0.04f, 6) +
          Shape::Tube(rightRail, 0.04f, 6) + posts)
             .Colored(kRed.Shaded(0.75f));
}

void TeaLanterns(Node& root) {
  root.Add<Model>(Mesh("map/tea/lanterns", [] {
    const Shape lantern = Shape::Box({0.08f, 1.2f, 0.08f}).Colored(kDarkWood) +
                          Shape::Box({0.5f, 0.06f, 0.06f}).At(0.2f, 1.2f, 0).Colored(kDarkWood) +
                          Shape::Ellipsoid({0.2f, 0.26f, 0.2f}, 8).At(0.38f, 0.9f, 0).Colored(kRed) +
                          Shape::Cylinder(0.1f, 0.06f, 6).At(0.38f, 1.14f, 0).Colored(kInk);
    // The bridge is placed at the same x and z as the pond's spot in kScenery, -1.6 and 0.6; a
    // pond that moves must take the bridge with it. The half span of 1.45 passes the stones, which
    // end at 1.22.
    return lantern.At(-2.9f, 0, -0.9f) + lantern.Turned(0, 90, 0).At(1.6f, 0, 2.6f) + lantern.At(2.6f, 0, -2.4f) +
           ArchedBridge().At(-1.6f, 0, 0.6f) + Bush(0.4f, kLeaf).At(-2.7f, 0, -2.6f);
  }));
}

// ---- Cocoa chalet

void ChaletPath(Node& root) {
  root.Add<Model>(Mesh("map/chalet/path", [] {
    Shape path;
    for (int i = 0; i < 5; ++i) {
      path += Shape::RoundedBox({0.9f, 0.1f, 0.5f}, 0.04f, 1).At(-2.6f + 0.55f * static_cast<float>(i), 0, 1.2f);
    }
    Shape fence;
    // Seven posts at steps of 0.8 run from -2.4 to 2.4, within the rail of 5.0. The posts are 0.75
    // high, and the strip of snow lies on them at that height.
    for (int i = 0; i < 7; ++i)
      fence += Shape::Cylinder(0.09f, 0.75f, 6).At(-3.0f, 0, -2.4f + 0.8f * static_cast<float>(i));
    fence += Shape::Box({0.06f, 0.08f, 5.0f}).At(-3.0f, 0.5f, 0.0f);
    return path.Colored(kWood) + fence.Colored(kDarkWood) +
           Shape::Box({0.12f, 0.1f, 5.0f}).At(-3.0f, 0.75f, 0).Colored(kSnow);
  }));
}

void ChaletCabin(Node& root) {
  root.Add<Model>(Mesh("map/chalet/cabin", [] {
    Shape logs;
    for (int i = 0; i < 7; ++i) {
      // The logs are 0.34 thick but rise by 0.32, so each sinks slightly into the one below. The
      // first is centred at 0.17 and rests on the ground; the seventh is centred at 2.09.
      const float y = 0.17f + 0.32f * static_cast<float>(i);
      const Color tone = i % 2 == 0 ? kWood : kWood.Shaded(0.88f);
      // A cylinder grows from its foot, not from its middle. Turned about z it runs towards -x, so
      // it starts at 1.6 and ends at -1.6; the ones turned about x run towards +z and start at
      // -1.45.
      logs += Shape::Cylinder(0.17f, 3.2f, 8).Turned(0, 0, 90).At(1.6f, y, -1.35f).Colored(tone);
      logs += Shape::Cylinder(0.17f, 3.2f, 8).Turned(0, 0, 90).At(1.6f, y, 1.35f).Colored(tone);
      logs += Shape::Cylinder(0.17f, 2.9f, 8).Turned(90, 0, 0).At(-1.45f, y, -1.45f).Colored(tone);
      logs += Shape::Cylinder(0.17f, 2.9f, 8).Turned(90, 0, 0).At(1.45f, y, -1.45f).Colored(tone);
    }
    // The dark box stands inside the logs, so no daylight shows through between them.
    const Shape fill = Shape::Box({2.8f, 2.2f, 2.6f}).Colored(kDarkWood);
    const Shape window = Window({0.7f, 0.7f}, kCream).At(0, 1.3f, 0);
    return logs + fill + window.At(0.6f, 0, -1.55f).Turned(0, 90, 0) + window.At(-0.5f, 0, -1.55f).Turned(0, 180, 0) +
           Shape::Quad({0.7f, 1.3f}).At(-0.6f, 0.65f, -1.56f).Turned(0, 90, 0).Colored(kRed.Shaded(0.8f));
  }));
}

void ChaletRoof(Node& root) {
  root.Add<Model>(Mesh("map/chalet/roof", [] {
    // The extrusion is 3.6 long and begins at the origin, so the shift of 1.8 centres it. The
    // quarter turn that follows makes the ridge run along x.
    const Shape gable = Shape::Extrusion({{-2.0f, 0}, {2.0f, 0}, {0, 1.5f}}, 3.6f, 0.05f).Upright().At(0, 0, 1.8f);
    // The snow is the same gable with larger measures, centred by 1.9 for its length of 3.8. Its
    // lower edge is at 0.15, which leaves a strip of the red roof visible below.
    return gable.Turned(0, 90, 0).Colored(kRed.Shaded(0.7f), kRed.Shaded(0.9f)) +
           Shape::Extrusion({{-2.1f, 0.1f}, {2.1f, 0.1f}, {0, 1.7f}}, 3.8f, 0.08f)
               .Upright()
               .At(0, 0, 1.9f)
               .Turned(0, 90, 0)
               .At(0, 0.05f, 0)
               .Colored(kSnow) +
           Shape::Box({0.5f, 1.3f, 0.5f}).At(0.9f, 0.6f, 0.8f).Colored(kStone.Shaded(0.8f), kStone) +
           Shape::Box({0.6f, 0.15f, 0.6f}).At(0.9f, 1.9f, 0.8f).Colored(kSnow);
  }));
  // The chimney ends at 1.9 and its snow at 2.05, so smoke that starts at 2.1 over the same x and
  // z leaves from the top. It has its own node because the emitter works from the node's place.
  root.Child("Smoke").At(0.9f, 2.1f, 0.8f).Add<MapAnimation>(Kind::Puffs, kUp, 0, 0, Color::Hex(0xe6e9ef, 0.85f));
}

void ChaletPines(Node& root) {
  root.Add<Model>(Mesh("map/chalet/pines", [] {
    // Pine keeps to the height it is given, so these numbers are the true heights. The part's spot
    // is the origin, and the trees are set out in island coordinates.
    return Pine(3.2f).At(2.5f, 0, -2.5f) + Pine(2.4f).At(1.4f, 0, -2.8f) + Pine(2.6f).At(2.7f, 0, 1.8f) +
           Pine(2.0f).At(-2.6f, 0, -2.7f);
  }));
}

void ChaletSnowman(Node& root) {
  Node& snowman = root.Child("Snowman");
  snowman.Add<Model>(Mesh("map/chalet/snowman", [] {
    // Brim and crown of the hat share one foot. The head ends at 1.8 + 0.3 = 2.1, so a hat placed
    // at 2.02 sits over it and does not float.
    const Shape hat = Shape::Cylinder(0.22f, 0.06f, 10).Colored(kInk) + Shape::Cylinder(0.15f, 0.3f, 10).Colored(kInk);
    return Shape::Sphere(0.55f, 12).At(0, 0.5f, 0).Colored(kSnow.Shaded(0.9f), kSnow) +
           Shape::Sphere(0.4f, 12).At(0, 1.25f, 0).Colored(kSnow) +
           Shape::Sphere(0.3f, 12).At(0, 1.8f, 0).Colored(kSnow) +
           Shape::Cone(0.06f, 0.35f, 6)
               .Turned(90, 0, 0)
               .At(0, 1.8f, 0.2f)
               .Turned(0, 135, 0)
               .Colored(Color::Hex(0xff8a3d)) +
           Shape::Torus(0.3f, 0.07f, 10, 4).At(0, 1.55f, 0).Colored(kRed) + hat.At(0, 2.02f, 0);
  }));
  // The sway is put on the snowman's node alone; the mug is another child and stays still.
  snowman.Add<MapAnimation>(Kind::Sway, kRight, 3, 2.6f);
  root.Child("Mug").Add<Model>(Mesh("map/chalet/mug", [] {
    return props::Latte(kRibbon).Scaled(0.3f).At(1.1f, 0, 0.3f) +
           Shape::RoundedBox({0.9f, 0.5f, 0.9f}, 0.06f).At(1.1f, -0.5f, 0.3f).Colored(kWood);
  }));
}

// parts[i] stands at spots[i], in the order of building, so the two lists must be reordered
// together. A spot's height repeats what lies below it: the thatch at 2.64 is a deck of 0.54 and
// poles of 2.1, the mill's cap at 3.32 a slab of 0.12 and a tower of 3.2. Parts with a spot of
// zeros place their pieces in island coordinates. The name is also part of the template paths that
// Map and MapHolderController put together, so it has to agree with the name in the map data.
constexpr MapScenery kScenery[] = {
    {.name = "Street Cart",
     .skyTop = Color::Hex(0x5fc0f5),
     .skyBottom = Color::Hex(0xd6f2ff),
     .ground = Color::Hex(0x7ccf4f),
     .soil = Color::Hex(0xa0683c),
     .parts = {CartPlaza, CartBody, CartUmbrella, CartMachine, CartGarden},
     .spots = {{{0, 0, 0}, {0.5f, 0.12f, -0.4f}, {0.5f, 1.82f, -0.4f}, {0.6f, 1.82f, -0.4f}, {0, 0, 0}}}},
    {.name = "Corner Cafe",
     .skyTop = Color::Hex(0x66c6f2),
     .skyBottom = Color::Hex(0xe2f5ff),
     .ground = Color::Hex(0x72c94e),
     .soil = Color::Hex(0x9c6438),
     .parts = {CafeTerrace, CafeWalls, CafeRoof, CafeSign, CafeGarden},
     .spots = {{{0, 0, 0},
                {0.9f, 0.14f, -0.9f},
                {0.9f, 0.14f + kCafeHeight, -0.9f},
                {0.9f, 2.95f + 0.14f, -0.9f},
                {0, 0, 0}}}},
    {.name = "Beach Bar",
     .skyTop = Color::Hex(0x38b6f0),
     .skyBottom = Color::Hex(0xfff0c8),
     .ground = Color::Hex(0xf3d99b),
     .soil = Color::Hex(0xc9905a),
     .parts = {BeachDeck, BeachHut, BeachThatch, BeachPalm, BeachFun},
     .spots = {{{0.6f, 0, -0.6f}, {0.6f, 0.54f, -0.6f}, {0.6f, 2.64f, -0.6f}, {-2.4f, 0, -2.3f}, {0, 0, 0}}}},
    {.name = "Windmill Bakery",
     .skyTop = Color::Hex(0x7ec8f0),
     .skyBottom = Color::Hex(0xfbe8d0),
     .ground = Color::Hex(0x94d35a),
     .soil = Color::Hex(0xa36a3e),
     .parts = {MillYard, MillTower, MillCap, MillStall, MillWheat},
     .spots = {{{0, 0, 0}, {0.7f, 0.12f, -0.7f}, {0.7f, 3.32f, -0.7f}, {-1.3f, 0, 1.3f}, {0, 0, 0}}}},
    {.name = "Blossom Teahouse",
     .skyTop = Color::Hex(0x9fc8f5),
     .skyBottom = Color::Hex(0xffe3ef),
     .ground = Color::Hex(0x86c95c),
     .soil = Color::Hex(0x8f5f3a),
     .parts = {TeaPond, TeaHouse, TeaRoofs, TeaBlossom, TeaLanterns},
     .spots = {{{-1.6f, 0, 0.6f}, {0.9f, 0, -0.9f}, {0.9f, 2.1f, -0.9f}, {-2.2f, 0, -1.6f}, {0, 0, 0}}}},
    {.name = "Cocoa Chalet",
     .skyTop = Color::Hex(0x7aa7e0),
     .skyBottom = Color::Hex(0xe8f1ff),
     .ground = kSnow.Shaded(0.97f),
     .soil = Color::Hex(0x8a5a3a),
     .parts = {ChaletPath, ChaletCabin, ChaletRoof, ChaletPines, ChaletSnowman},
     .spots = {{{0, 0, 0}, {0.8f, 0, -0.6f}, {0.8f, 2.4f, -0.6f}, {0, 0, 0}, {-1.5f, 0, 1.7f}}}},
};

// Map::Build falls back to these colours when it is given no scenery. The parts are empty, so this
// entry must not be used to build a MapItem.
constexpr MapScenery kComingSoon{.name = "Coming Soon",
                                 .skyTop = Color::Hex(0x8fb8d8),
                                 .skyBottom = Color::Hex(0xe6eef5),
                                 .ground = Color::Hex(0x9bc77a),
                                 .soil = Color::Hex(0x9a6a44),
                                 .parts = {},
                                 .spots = {}};

}  // namespace

// The span looks into a constant that lives as long as the program, so callers may keep it and
// pointers to its entries.
std::span<const MapScenery> AllScenery() { return kScenery; }

const MapScenery& ComingSoonScenery() { return kComingSoon; }

namespace {

// Tufts and pebbles along the island's edge, clear of the spots where the parts are built, so that even an island with
// nothing on it yet looks tended.
Shape IslandRim(Color ground) {
  // The pieces stand 3.5 - 0.22 = 3.28 from the middle, just inside the edge of the turf.
  constexpr float kEdge = kIsland / 2 - 0.22f;
  constexpr float kAlong[] = {-2.6f, -1.4f, 1.4f, 2.7f};
  const Shape tuft = Shape::Cone(0.1f, 0.3f, 5).Turned(0, 0, 12) + Shape::Cone(0.08f, 0.24f, 5).At(0.09f, 0, 0.05f) +
                     Shape::Cone(0.08f, 0.22f, 5).Turned(0, 0, -14).At(-0.08f, 0, -0.03f);
  const Shape pebble = Shape::Sphere(0.14f, 6).Scaled({1, 0.5f, 0.8f}) +
                       Shape::Sphere(0.09f, 6).Scaled({1, 0.6f, 1}).At(0.18f, 0, 0.08f);
  const Shape coloredTuft = tuft.Scaled(1.25f).Colored(ground.Shaded(0.7f), Lerp(ground, kWhite, 0.15f));
  const Shape coloredPebble = pebble.Colored(kStone.Shaded(0.85f), kStone);
  Shape rim;
  for (int side = 0; side < 4; ++side) {
    for (int i = 0; i < int(std::size(kAlong)); ++i) {
      // The side takes part in the test, so a place that has a tuft on one side has pebbles on the
      // next. The 16 pieces come out as 8 of each.
      const Shape& piece = (i + side) % 2 == 0 ? coloredTuft : coloredPebble;
      // Here the move comes before the turn on purpose of swinging the piece to another side:
      // (-2.6, 3.28) in x and z becomes (3.28, 2.6) on the second side.
      rim += piece.At(kAlong[i], 0, kEdge).Turned(0, 90 * static_cast<float>(side), 0);
    }
  }
  return rim;
}

}  // namespace

void BuildGround(Node& root, const MapScenery& scenery) {
  // The box is lowered by its own height, which puts its top at y = 0, the level that the spots
  // are measured from. The colour is in the material and not in the mesh, so one mesh name serves
  // all the maps.
  root.Child("Turf").Add<Model>(
      Mesh("map/turf", [] { return Shape::RoundedBox({kIsland, kTurf, kIsland}, 0.3f, 3).At(0, -kTurf, 0); }),
      Material{.name = "Turf", .color = scenery.ground, .gloss = 0.1f});
  // The earth is 0.15 narrower on each side, so the turf hangs over it. Its top is at -0.45 + 0.05
  // = -0.40, inside the turf, so that no gap opens between the two.
  root.Child("Earth").Add<Model>(Mesh("map/earth",
                                      [] {
                                        return Shape::RoundedBox({kIsland - 0.3f, kEarth, kIsland - 0.3f}, 0.35f, 2)
                                            .At(0, -kTurf - kEarth + 0.05f, 0)
                                            .Shaded(0.75f, 1);
                                      }),
                                 Material{.name = "Earth", .color = scenery.soil, .gloss = 0.05f});
  // The tufts carry the ground's colour in their vertices, so the mesh differs from map to map and
  // its name includes the scenery's. The colour is captured by value, and the function keeps no
  // reference to the scenery.
  root.Child("Rim").Add<Model>(
      Mesh("map/rim/" + std::string(scenery.name), [ground = scenery.ground] { return IslandRim(ground); }));
}

void BuildComingSoon(Node& root) {
  root.Child("Site").Add<Model>(Mesh("map/coming_soon", [] {
    const Shape crate = Shape::RoundedBox({0.8f, 0.8f, 0.8f}, 0.06f).Colored(kWood.Shaded(0.85f), kWood) +
                        Shape::Box({0.84f, 0.12f, 0.84f}).At(0, 0.34f, 0).Colored(kDarkWood);
    const Shape cone = Shape::Cone(0.28f, 0.7f, 10).Colored(Color::Hex(0xff8a3d)) +
                       Shape::Cylinder(0.2f, 0.1f, 10).At(0, 0.3f, 0).Colored(kCream) +
                       Shape::Box({0.5f, 0.06f, 0.5f}).Colored(Color::Hex(0xff8a3d));
    // The board is 0.12 deep and its two lines lie at -0.07, just in front of its face. The turn
    // of 135 degrees below makes the sign face between -x and +z, as the mill's door does.
    const Shape sign = Shape::Box({0.12f, 1.5f, 0.12f}).At(-0.6f, 0, 0).Colored(kDarkWood) +
                       Shape::Box({0.12f, 1.5f, 0.12f}).At(0.6f, 0, 0).Colored(kDarkWood) +
                       Shape::RoundedBox({1.8f, 0.9f, 0.12f}, 0.08f).At(0, 1.2f, 0).Colored(kGold) +
                       Shape::Box({1.5f, 0.12f, 0.02f}).At(0, 1.75f, -0.07f).Colored(kInk) +
                       Shape::Box({1.5f, 0.12f, 0.02f}).At(0, 1.45f, -0.07f).Colored(kInk);
    Shape scaffold;
    // Three pairs of poles stand at x = -1, 0 and 1. The platforms at 1.3 and 2.5 are wider than
    // the outer poles, and the upper one covers the poles' ends at 2.6 only up to their tips.
    for (int i = 0; i < 3; ++i) {
      const float x = -1.0f + 1.0f * static_cast<float>(i);
      scaffold += Shape::Cylinder(0.06f, 2.6f, 6).At(x, 0, -0.6f) + Shape::Cylinder(0.06f, 2.6f, 6).At(x, 0, 0.6f);
    }
    scaffold += Shape::Box({2.2f, 0.1f, 1.4f}).At(0, 1.3f, 0) + Shape::Box({2.2f, 0.1f, 1.4f}).At(0, 2.5f, 0);
    // The scaffold is raised by 0.3, the thickness of the slab. The third crate lies at 0.8, the
    // height of one crate, between the x and z of the two below, so it rests on both.
    return Shape::RoundedBox({2.6f, 0.3f, 2.0f}, 0.06f).Colored(kStone) + scaffold.At(0, 0.3f, 0).Colored(kSteel) +
           crate.At(-2.2f, 0, 1.6f) + crate.At(-1.5f, 0, 2.1f) + crate.At(-1.85f, 0.8f, 1.8f) + cone.At(0.5f, 0, 2.4f) +
           cone.At(1.5f, 0, 2.6f) + cone.At(-2.6f, 0, -0.3f) + sign.Turned(0, 135, 0).At(1.6f, 0, 1.0f) +
           Tree(2.2f, kLeaf).At(2.5f, 0, -2.6f);
  }));
}

}  // namespace velmora
