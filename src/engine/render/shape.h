#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/contour.h"

namespace engine {

/// Triangles to model with. Start from the solids, place and colour each, and add them up:
///
///     Shape::RoundedBox({3, 0.3f, 3}, 0.1f).At(0, 1.2f, 0).Colored(kWood) + Shape::Cylinder(0.2f, 1.2f).Shaded(0.6f)
///
/// Every solid stands on the origin: it is centred in x and z and rises from y = 0. Only spheres, ellipsoids, tori and
/// quads are centred on it. A part that is not `Colored` takes its material's colour, so one mesh serves all colours.
/// Edges sharper than about 50 degrees stay sharp; the others are shaded round.
class Shape {
 public:
  struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    /// The surface's colour is `color` plus `materialShare` times the material's colour.
    Vec3 color{0};
    float materialShare = 1;
  };

  /// 12 triangles.
  static Shape Box(Vec3 size);
  /// Rounded at every edge: 44 triangles at `detail` 1, 108 at 2, 204 at 3.
  static Shape RoundedBox(Vec3 size, float radius, int detail = 2);
  /// A plate of `size` with round corners seen from above, and its top edge softened by `bevel`. It has no underside.
  static Shape Slab(Vec3 size, float cornerRadius, float bevel = 0, int cornerSegments = 3);
  /// Turns a profile of (radius, y) points about the y axis. Go up the outside, then inward over the top; begin or end
  /// at radius 0 to close that end. Each step of the profile costs 2 * `segments` triangles.
  static Shape Lathe(const Contour& profile, int segments = 16);
  static Shape Cylinder(float radius, float height, int segments = 16, float bevel = 0);
  static Shape Cone(float radius, float height, int segments = 16, float topRadius = 0);
  static Shape Sphere(float radius, int segments = 12);
  static Shape Ellipsoid(Vec3 radii, int segments = 12);
  /// The upper half of a sphere.
  static Shape Dome(float radius, int segments = 12);
  /// Lying flat; `radius` runs to the middle of the tube.
  static Shape Torus(float radius, float tubeRadius, int segments = 16, int sides = 8);
  /// Raises an outline of (x, z) points to `height`, with `holes` through it and the top edges softened by `bevel`.
  /// The contours may run either way round. `Upright()` stands the result up as a sign or a gable.
  static Shape Extrusion(const Contour& outline, float height, float bevel = 0, const std::vector<Contour>& holes = {});
  /// A pipe through the points, closed at both ends.
  static Shape Tube(const std::vector<Vec3>& path, float radius, int sides = 8);

  // Flat and facing up. Seen from above with z away, a picture on them is the right way up.
  static Shape Polygon(const Contour& outline, const std::vector<Contour>& holes = {});
  static Shape Plane(Vec2 size);
  static Shape Disc(float radius, int segments = 16);
  /// Flat, upright and facing -z.
  static Shape Quad(Vec2 size);

  // Each of these gives a changed copy, so that they chain in the order that they apply.
  [[nodiscard]] Shape At(Vec3 offset) const;
  [[nodiscard]] Shape At(float x, float y, float z) const { return At({x, y, z}); }
  /// By Euler angles in degrees, as a node turns.
  [[nodiscard]] Shape Turned(float x, float y, float z) const;
  /// Negative factors mirror.
  [[nodiscard]] Shape Scaled(Vec3 factors) const;
  [[nodiscard]] Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }
  [[nodiscard]] Shape Transformed(const Mat4& matrix) const;
  /// Stands a lying shape up: z becomes y, and its top faces -z.
  [[nodiscard]] Shape Upright() const;
  /// This and its mirror image in x.
  [[nodiscard]] Shape MirroredInX() const { return *this + Scaled({-1, 1, 1}); }
  /// `count` copies, each `step` further on.
  [[nodiscard]] Shape Repeated(int count, Vec3 step) const;
  /// `count` copies, spread evenly about the y axis.
  [[nodiscard]] Shape Around(int count) const;
  /// Without the faces that look straight down, which a camera above never sees.
  [[nodiscard]] Shape WithoutUnderside() const;

  /// A colour of its own, whatever the material.
  [[nodiscard]] Shape Colored(Color color) const;
  /// Colours of its own, blended from its lowest point to its highest.
  [[nodiscard]] Shape Colored(Color bottom, Color top) const;
  /// Multiplies its colour: 0.7 is a darker tone of the same.
  [[nodiscard]] Shape Shaded(float brightness) const { return Shaded(brightness, brightness); }
  /// Likewise, blended from its lowest point to its highest: a dark foot seats a thing on the ground.
  [[nodiscard]] Shape Shaded(float bottom, float top) const;
  /// Mixes its colour with this share of white.
  [[nodiscard]] Shape Lightened(float share) const;
  /// Lays the material's picture over it from above, once for every `tileSize` of x and z, centred on the origin.
  [[nodiscard]] Shape MappedFromAbove(Vec2 tileSize) const;
  /// Repeats the material's picture.
  [[nodiscard]] Shape Tiled(Vec2 repeats) const;

  Shape& operator+=(const Shape& other);
  friend Shape operator+(Shape left, const Shape& right) { return std::move(left += right); }

  size_t TriangleCount() const { return indices.size() / 3; }
  Bounds LocalBounds() const;

  std::vector<Vertex> vertices;
  /// Three to a triangle (a, b, c), whose front is the side that cross(b - a, c - a) points to.
  std::vector<uint32_t> indices;
};

}  // namespace engine
