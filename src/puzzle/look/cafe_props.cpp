/*
 * Models the café's small props from simple shapes. Each public function returns one Shape built
 * around the origin and up from about height 0, so the caller only has to place and scale it.
 * Colours that vary come in as arguments, and the others are fixed here. The pastries and the
 * latte stand on Plate, whose flat inside is at 0.1; the plants combine Pot and Leaf, which meet
 * at the soil's height of 1.5.
 */
#include "puzzle/look/cafe_props.h"

namespace velmora::props {
namespace {

constexpr Color kChina = Color::Hex(0xfffaf0);
constexpr Color kClay = Color::Hex(0xe0714a);
constexpr Color kSoil = Color::Hex(0x5b3620);
constexpr Color kLeaf = Color::Hex(0x3d9a48);
constexpr Color kLeafTip = Color::Hex(0x8fd65c);
constexpr Color kCrust = Color::Hex(0xc8762a);
constexpr Color kDough = Color::Hex(0xf5b85a);
constexpr Color kCherry = Color::Hex(0xe8323c);

Shape Plate(float radius) {
  return Shape::Lathe({{radius * 0.9f, 0}, {radius, 0.2f}, {radius * 0.72f, 0.1f}, {0, 0.1f}}, 20)
      .Colored(kChina.Shaded(0.9f), kChina);
}

Shape Pot(Color color) {
  // The soil lies 0.1 below the rim and is wider than the opening, 0.95 against 0.85, so its edge
  // stays hidden.
  return Shape::Lathe({{0.7f, 0}, {0.95f, 1.2f}, {1.1f, 1.2f}, {1.1f, 1.6f}, {0.85f, 1.6f}}, 10)
             .Colored(color.Shaded(0.85f), color) +
         Shape::Disc(0.95f, 10).At(0, 1.5f, 0).Colored(kSoil);
}

// Rises from the pot's soil at this many degrees.
Shape Leaf(float length, float rise) {
  const float width = length * 0.2f;
  const Shape half = Shape::Polygon({{0, 0}, {width * 0.8f, length * 0.35f}, {width, length * 0.65f}, {0, length}});
  // Tilting the half by 18 degrees before mirroring folds the leaf along its middle. The colours
  // blend by height, so they are applied after the leaf is raised and run from base to tip.
  return half.Turned(0, 0, 18).MirroredInX().Turned(-rise, 0, 0).Colored(kLeaf, kLeafTip).At(0, 1.5f, 0);
}

}  // namespace

Shape Fern() {
  // The seven lowest leaves are about 51 degrees apart, so a turn of 25 starts the second ring
  // midway between two of them.
  return Pot(kClay) + Leaf(2.3f, 22).Around(7) + Leaf(2.3f, 46).Around(6).Turned(0, 25, 0) + Leaf(2.1f, 68).Around(4);
}

Shape Flowers(Color petals) {
  const Shape bloom = Shape::Disc(0.3f, 6).At(0.38f, 0, 0).Around(5).Colored(petals) +
                      Shape::Disc(0.24f, 6).At(0, 0.06f, 0).Colored(Color::Hex(0xffc929));
  return Pot(kChina) + Leaf(1.9f, 28).Around(7) + bloom.At(0, 2.7f, 0).Turned(0, 0, 19).Around(4).Turned(0, 20, 0) +
         bloom.At(0, 3.1f, 0);
}

Shape Croissant() {
  Shape croissant = Plate(1.9f);
  for (int i = -2; i <= 2; ++i) {
    // The sizes are 0.43, 0.64, 0.85, 0.64 and 0.43. Each piece moves out by 1.15 and then turns
    // 31 degrees per step, which bends the row into a crescent; the last shift of -0.7 brings it
    // back over the plate.
    const float size = 0.85f - 0.21f * static_cast<float>(std::abs(i));
    croissant += Shape::Ellipsoid({0.6f, size * 0.8f, size}, 8)
                     .Colored(kCrust.Shaded(0.8f), i % 2 == 0 ? kDough : Lerp(kCrust, kDough, 0.5f))
                     .At(0, 0.1f + size * 0.6f, 1.15f)
                     .Turned(0, 31 * static_cast<float>(i), 0)
                     .At(0, 0, -0.7f);
  }
  return croissant.Turned(0, -20, 0);
}

Shape Donut(Color icing) {
  const Shape sprinkle = Shape::Plane({0.1f, 0.3f}).Turned(0, 40, 0).At(0.82f, 1, 0).Colored(kChina);
  // The icing's tube is thinner but sits 0.17 higher, so it rises above the dough, 1.04 against
  // 0.95, and disappears into it further down.
  return Plate(1.9f) + Shape::Torus(0.82f, 0.5f, 12, 5).At(0, 0.45f, 0).Colored(kCrust, kDough) +
         Shape::Torus(0.82f, 0.42f, 12, 6).At(0, 0.62f, 0).Colored(icing) + sprinkle.Around(7);
}

Shape Cake(Color icing) {
  return Plate(1.9f) + Shape::Lathe({{1.3f, 0.1f}, {1.3f, 1.1f}}, 14).Colored(kCrust, kDough) +
         Shape::Cylinder(1.38f, 0.5f, 14, 0.2f).WithoutUnderside().At(0, 1, 0).Colored(icing) +
         Shape::Dome(0.26f, 6).At(0.85f, 1.5f, 0).Around(6).Colored(kChina) +
         Shape::Sphere(0.3f, 6).At(0, 1.75f, 0).Colored(kCherry);
}

Shape LifeRing() {
  // Slightly wider than the ring's tube, 0.53 against 0.48, so that the bands wrap around it.
  const Shape band = Shape::Lathe({{0.53f, -0.3f}, {0.53f, 0.3f}}, 8).Turned(90, 0, 0).At(1.2f, 0, 0);
  return (Shape::Torus(1.2f, 0.48f, 16, 6).Colored(kChina) + band.Around(4).Colored(kCherry))
      .Turned(0, 30, 0)
      .At(0, 0.48f, 0);
}

Shape Latte(Color china) {
  const Shape cup = Shape::Lathe({{0.55f, 0.1f}, {0.95f, 0.6f}, {1.05f, 1.3f}, {0.9f, 1.3f}, {0.86f, 1.1f}}, 14) +
                    Shape::Torus(0.33f, 0.1f, 8, 4).Turned(90, 0, 0).At(1.2f, 0.85f, 0);
  const Shape heart =
      Shape::Polygon({{0, -0.45f}, {0.42f, 0}, {0.42f, 0.22f}, {0.22f, 0.36f}, {0, 0.2f}}).MirroredInX();
  // The coffee lies at 1.14, just above the end of the cup's inner wall at 1.1, and so hides that
  // open edge.
  return Plate(1.7f) + cup.Turned(0, 25, 0).Colored(china) +
         Shape::Disc(0.9f, 14).At(0, 1.14f, 0).Colored(Color::Hex(0xa5622e)) + heart.At(0, 1.17f, 0).Colored(kChina);
}

Shape Jar(Color contents, Color lid) {
  return Shape::Lathe({{0.9f, 0}, {0.95f, 1.7f}, {0.6f, 2.2f}}, 10).Colored(contents, Lerp(contents, kWhite, 0.35f)) +
         Shape::Cylinder(0.68f, 0.4f, 10).WithoutUnderside().At(0, 2.2f, 0).Colored(lid) +
         Shape::Quad({0.9f, 0.8f}).At(0, 0.9f, -0.96f).Colored(kChina);
}

Shape Beans() {
  // The dark groove lies at 0.22, just above the flattened dome's top at 0.3 * 0.7 = 0.21.
  const Shape bean = Shape::Dome(0.3f, 6).Scaled({1, 0.7f, 1.4f}).Colored(kSoil, Color::Hex(0x7d4a28)) +
                     Shape::Plane({0.05f, 0.5f}).At(0, 0.22f, 0).Colored(kSoil.Shaded(0.6f));
  return bean.Turned(0, 20, 0) + bean.Turned(0, 110, 0).At(0.95f, 0, 0.5f) + bean.Turned(0, -40, 0).At(0.6f, 0, -0.7f);
}

}  // namespace velmora::props
