/*
 * Builds the solids from two means: skins stretched over rows of vertices, and flat polygons cut
 * into triangles. Profiles and outlines become corners with normals, which are revolved about the
 * y axis or raised into walls, and `AddTriangle` then winds each face by those normals. So the
 * builders need right normals but no particular order of corners, and may let rows or points
 * coincide, since the collapsed triangles are dropped. Flat faces start out facing up and are
 * mirrored in y to serve as undersides.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/shape.h"

namespace engine {
namespace {

using Vertex = Shape::Vertex;
using Row = std::vector<Vertex>;

// The cosine of about 52 degrees: an octagon's corners, which turn by 45, are shaded round, and a
// hexagon's, which turn by 60, stay sharp.
constexpr float kCreaseCosine = 0.62f;
// Lengths below this count as none.
constexpr float kTiny = 1e-5f;

float Share(size_t part, size_t whole) { return static_cast<float>(part) / static_cast<float>(whole); }
Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }
Vec3 Lifted(Vec2 point, float y) { return {point.x, y, point.y}; }

// Winds the triangle to agree with its normals, and drops one without area.
void AddTriangle(Shape& shape, uint32_t a, uint32_t b, uint32_t c) {
  const Vertex &va = shape.vertices[a], &vb = shape.vertices[b], &vc = shape.vertices[c];
  const Vec3 facing = glm::cross(vb.position - va.position, vc.position - va.position);
  const float shortestEdge = std::min({glm::distance(va.position, vb.position), glm::distance(vb.position, vc.position),
                                       glm::distance(vc.position, va.position)});
  // Poles, doubled sharp corners and bevels of 0 all give coinciding points, and their triangles
  // end here. The vertices stay, unused.
  if (shortestEdge < kTiny) return;
  // Swapping two corners turns the front round, so that it faces the way the three normals do
  // together.
  if (glm::dot(facing, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
  shape.indices.insert(shape.indices.end(), {a, b, c});
}

// Stretches a skin over rows of equal length.
Shape Skin(const std::vector<Row>& rows) {
  Shape shape;
  for (const Row& row : rows) shape.vertices.insert(shape.vertices.end(), row.begin(), row.end());
  const auto width = static_cast<uint32_t>(rows.empty() ? 0 : rows[0].size());
  for (uint32_t row = 0; row + 1 < rows.size(); ++row) {
    for (uint32_t column = 0; column + 1 < width; ++column) {
      // Vertices lie row after row: with 17 to a row, row 2 and column 3 give 37, whose square is
      // 37, 38, 55 and 54.
      const uint32_t corner = row * width + column;
      AddTriangle(shape, corner, corner + 1, corner + width + 1);
      AddTriangle(shape, corner, corner + width + 1, corner + width);
    }
  }
  return shape;
}

// A point of a contour with the normal on its right-hand side. A sharp point comes twice, once for each edge.
struct Corner {
  Vec2 point;
  Vec2 normal;
  // Moves both edges outward by 1.
  Vec2 miter{0};
};

// A closed contour's first corner is repeated at the end.
std::vector<Corner> Corners(const Contour& contour, bool closed) {
  const size_t count = contour.size();
  if (count < 2) return {};
  const auto edgeNormal = [&](size_t from) {
    const Vec2 edge = contour[(from + 1) % count] - contour[from];
    // An edge going up, (0, 1), gets the normal (1, 0). Points that coincide give no direction,
    // hence the 0.
    return glm::length(edge) > 0 ? glm::normalize(Vec2(edge.y, -edge.x)) : Vec2(0);
  };
  std::vector<Corner> corners;
  for (size_t i = 0; i < count; ++i) {
    // At the ends of an open contour the one edge there serves as both, so the miter is just its
    // normal.
    const Vec2 incoming = edgeNormal(closed || i > 0 ? (i + count - 1) % count : i);
    const Vec2 outgoing = edgeNormal(closed || i + 1 < count ? i : i - 1);
    const float cosine = glm::dot(incoming, outgoing);
    // Dividing by 1 + cosine gives the exact miter. The floor of 0.25 keeps it under 2.83 at
    // needle-sharp points and avoids dividing by 0 where the contour turns straight back.
    const Vec2 miter = (incoming + outgoing) / std::max(1 + cosine, 0.25f);
    if (cosine > kCreaseCosine) {
      corners.push_back({contour[i], glm::normalize(miter), miter});
    } else {
      // The two copies let each face keep its own normal. The strip between them has no width and
      // is dropped in `Skin`.
      corners.push_back({contour[i], incoming, miter});
      corners.push_back({contour[i], outgoing, miter});
    }
  }
  // If the first corner is sharp, its front copy carries the normal of the closing edge, which is
  // the one needed here.
  if (closed) corners.push_back(corners.front());
  return corners;
}

Shape Revolve(const std::vector<Corner>& profile, int segments) {
  const auto steps = static_cast<size_t>(std::max(segments, 3));
  std::vector<Row> rows;
  for (const Corner& corner : profile) {
    // Read before the row is added, so the size is this row's number: three corners give 1, 0.5
    // and 0.
    const float v = 1 - Share(rows.size(), std::max<size_t>(profile.size(), 2) - 1);
    Row& row = rows.emplace_back();
    // One column more than there are segments: the last lies on the first but has u = 1, so that
    // the picture does not run backwards across the seam.
    for (size_t i = 0; i <= steps; ++i) {
      // The seam lies at the back.
      const Vec2 out = Heading(2 * kPi * (Share(i, steps) + 0.25f));
      row.push_back({.position = Lifted(out * corner.point.x, corner.point.y),
                     .normal = Lifted(out * corner.normal.x, corner.normal.y),
                     .uv = {Share(i, steps), v}});
    }
  }
  return Skin(rows);
}

std::vector<Corner> Arc(Vec2 center, float radius, float fromRadians, float toRadians, int segments) {
  const auto steps = static_cast<size_t>(std::max(segments, 1));
  std::vector<Corner> arc;
  for (size_t i = 0; i <= steps; ++i) {
    const Vec2 normal = Heading(glm::mix(fromRadians, toRadians, Share(i, steps)));
    // On a circle the normal is the direction from the centre, so an arc needs no `Corners`.
    arc.push_back({center + radius * normal, normal});
  }
  return arc;
}

// Spreads the picture once over the shape as seen from above.
Shape MappedOverBounds(Shape shape) {
  const Bounds bounds = shape.LocalBounds();
  for (Vertex& vertex : shape.vertices) {
    // A flat shape has no height, and the lower limit keeps the division from giving NaN.
    const Vec3 share = (vertex.position - bounds.min) / glm::max(bounds.Size(), Vec3(kTiny));
    vertex.uv = {share.x, 1 - share.z};
  }
  return shape;
}

// Adds the wall along a contour that has the solid on its left, and returns the contour at the top of the bevel.
Contour AddWall(Shape& shape, const Contour& contour, float height, float bevel) {
  // The foot, the lower edge of the bevel and its upper edge. With a bevel of 0 the last two
  // coincide, and only the upright wall is left.
  std::vector<Row> rows(3);
  Contour top;
  for (const Corner& corner : Corners(contour, true)) {
    const Vec3 outward = Lifted(corner.normal, 0);
    // Moving by the miter sets each edge in by the full bevel, also at corners.
    top.push_back(corner.point - corner.miter * bevel);
    rows[0].push_back({Lifted(corner.point, 0), outward});
    rows[1].push_back({Lifted(corner.point, height - bevel), outward});
    // The normals go from outward to up across the bevel, which makes it look round and blend into
    // the top.
    rows[2].push_back({Lifted(top.back(), height), kUp});
  }
  shape += Skin(rows);
  return top;
}

Shape WallsAndTop(const Contour& outline, float height, float bevel, const std::vector<Contour>& holes) {
  // A bevel higher than the solid would put its lower edge under the ground.
  bevel = std::min(bevel, height);
  Shape shape;
  const Contour top = AddWall(shape, Oriented(outline, true), height, bevel);
  std::vector<Contour> topHoles;
  // Holes run the other way round from the outline, so that the solid is on their left too. Their
  // bevels therefore widen them towards the top.
  for (const Contour& hole : holes) topHoles.push_back(AddWall(shape, Oriented(hole, false), height, bevel));
  return shape + Shape::Polygon(top, topHoles).At(0, height, 0);
}

}  // namespace

Shape Shape::Polygon(const Contour& outline, const std::vector<Contour>& holes) {
  Shape shape;
  const auto indexOf = [&](Vec2 point) {
    // Triangles share a vertex where their points are exactly equal. When none is found, the
    // distance is the vertex count, which is the index that the new vertex gets.
    const auto found = std::ranges::find(shape.vertices, Lifted(point, 0), &Vertex::position);
    const auto index = static_cast<uint32_t>(found - shape.vertices.begin());
    // The other fields keep their defaults, and the upward normal among them makes `AddTriangle`
    // wind the face upward.
    if (found == shape.vertices.end()) shape.vertices.push_back({Lifted(point, 0)});
    return index;
  };
  const std::vector<Vec2> points = Triangulate(outline, holes);
  for (size_t i = 0; i < points.size(); i += 3) {
    const uint32_t a = indexOf(points[i]), b = indexOf(points[i + 1]), c = indexOf(points[i + 2]);
    AddTriangle(shape, a, b, c);
  }
  return MappedOverBounds(std::move(shape));
}

Shape Shape::Plane(Vec2 size) { return Polygon(RoundedRectContour(size, 0, 0)); }
Shape Shape::Disc(float radius, int segments) { return Polygon(CircleContour(radius, segments)); }
Shape Shape::Quad(Vec2 size) { return Plane(size).Upright(); }

Shape Shape::Extrusion(const Contour& outline, float height, float bevel, const std::vector<Contour>& holes) {
  // The mirrored polygon is the underside: it lies at y = 0, so only its normals and its winding
  // change. The mapping ignores height, so on the walls each column of the picture is drawn out
  // from top to foot.
  return MappedOverBounds(WallsAndTop(outline, height, bevel, holes) + Polygon(outline, holes).Scaled({1, -1, 1}));
}

Shape Shape::Box(Vec3 size) { return Extrusion(RoundedRectContour({size.x, size.z}, 0, 0), size.y); }

Shape Shape::Slab(Vec3 size, float cornerRadius, float bevel, int cornerSegments) {
  const Contour outline = RoundedRectContour({size.x, size.z}, cornerRadius, cornerSegments);
  // Set in by more than its radius, a round corner would turn inside out, so the bevel stops
  // there.
  return MappedOverBounds(WallsAndTop(outline, size.y, cornerRadius > 0 ? std::min(bevel, cornerRadius) : bevel, {}));
}

Shape Shape::RoundedBox(Vec3 size, float radius, int detail) {
  radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
  detail = std::max(detail, 1);
  // The box is this rectangle with a quarter round swept about it: a width of 3 with radius 0.1
  // leaves 2.8, and 1.4 + 0.1 is again half the width.
  const Vec2 core = Vec2(size.x, size.z) - 2 * radius;
  const Contour centers = RoundedRectContour(core, 0, detail);
  // A square of 2 with corners of radius 1 is the unit circle, so its points serve as directions.
  // Both contours take the same `detail`, because point i of one is paired with point i of the
  // other.
  const Contour headings = RoundedRectContour({2, 2}, 1, detail);

  // Goes from straight down to outward and then, higher up, from outward to straight up; the step
  // between the two arcs is the upright side.
  std::vector<Corner> profile = Arc({0, radius}, radius, -kPi / 2, 0, detail);
  std::ranges::copy(Arc({0, size.y - radius}, radius, 0, kPi / 2, detail), std::back_inserter(profile));
  std::vector<Row> rows;
  for (const Corner& corner : profile) {
    Row& row = rows.emplace_back();
    for (size_t i = 0; i < centers.size(); ++i) {
      row.push_back({Lifted(centers[i] + headings[i] * corner.point.x, corner.point.y),
                     Lifted(headings[i] * corner.normal.x, corner.normal.y)});
    }
    // Closes the ring.
    row.push_back(row.front());
  }
  const Shape face = Plane(core);
  return MappedOverBounds(Skin(rows) + face.At(0, size.y, 0) + face.Scaled({1, -1, 1}));
}

Shape Shape::Lathe(const Contour& profile, int segments) { return Revolve(Corners(profile, false), segments); }

Shape Shape::Cylinder(float radius, float height, int segments, float bevel) {
  bevel = std::min({bevel, radius, height});
  const Vec2 outward{1, 0}, upward{0, 1};
  // Given by hand and not through `Corners`, so that the normals run from outward to up across the
  // bevel whatever its slope.
  const Shape wall = Revolve(
      {{{radius, 0}, outward}, {{radius, height - bevel}, outward}, {{radius - bevel, height}, upward}}, segments);
  // Turned so that their corners meet the wall's.
  const auto lid = [&](float lidRadius) { return Disc(lidRadius, std::max(segments, 3)).Turned(0, -90, 0); };
  // The turn took the picture round with it, so the upper lid is mapped anew.
  return wall + MappedOverBounds(lid(radius - bevel).At(0, height, 0)) + lid(radius).Scaled({1, -1, 1});
}

Shape Shape::Cone(float radius, float height, int segments, float topRadius) {
  // Three separate profiles keep both rims sharp at any slope. With a `topRadius` of 0 the last
  // one shrinks to a point and adds no triangles.
  return Lathe({{0, 0}, {radius, 0}}, segments) + Lathe({{radius, 0}, {topRadius, height}}, segments) +
         Lathe({{topRadius, height}, {0, height}}, segments);
}

Shape Shape::Sphere(float radius, int segments) {
  // Half as many steps from pole to pole as around: 12 segments give 6 bands of 24 triangles, less
  // the 12 that collapse at each pole, so 120.
  return Revolve(Arc({0, 0}, radius, -kPi / 2, kPi / 2, std::max(segments / 2, 2)), segments);
}

// Scaling goes through `Transformed`, so the normals fit the stretched surface.
Shape Shape::Ellipsoid(Vec3 radii, int segments) { return Sphere(1, segments).Scaled(radii); }

Shape Shape::Dome(float radius, int segments) {
  return Revolve(Arc({0, 0}, radius, 0, kPi / 2, std::max(segments / 4, 2)), segments);
}

Shape Shape::Torus(float radius, float tubeRadius, int segments, int sides) {
  // The arc runs once round the tube from its inner side, so the first and last rows meet and
  // close it.
  return Revolve(Arc({radius, 0}, tubeRadius, -kPi, kPi, sides), segments);
}

Shape Shape::Tube(const std::vector<Vec3>& path, float radius, int sides) {
  std::vector<Vec3> points;
  for (const Vec3& point : path) {
    // Dropping repeated points leaves a direction between any two neighbours, which the fallback
    // below relies on.
    if (points.empty() || glm::distance(point, points.back()) > kTiny) points.push_back(point);
  }
  if (points.size() < 2) return {};

  const auto steps = static_cast<size_t>(std::max(sides, 3));
  std::vector<Row> rows;
  Vec3 across = kUp;
  for (size_t i = 0; i < points.size(); ++i) {
    // From the point before to the point after, so that a ring at a bend stands halfway between
    // both directions. At the ends the one neighbour has to do.
    const Vec3 chord = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    // The chord vanishes where the path doubles back on itself; the direction of arrival is used
    // then. This cannot happen at the first point, whose neighbour is never the same.
    const Vec3 along = glm::length(chord) > kTiny ? glm::normalize(chord) : glm::normalize(points[i] - points[i - 1]);
    // Carrying the last ring's frame along keeps the tube from twisting.
    if (std::abs(glm::dot(across, along)) > 0.999f) across = Vec3(along.y, along.z, -along.x);
    // Takes out the part along the path, so that the ring stands square to it. A frame almost
    // parallel to the path would leave next to nothing to normalise, hence the change above.
    across = glm::normalize(across - along * glm::dot(across, along));

    Row ring;
    for (size_t side = 0; side <= steps; ++side) {
      const Vec2 heading = Heading(2 * kPi * Share(side, steps));
      const Vec3 normal = across * heading.x + glm::cross(along, across) * heading.y;
      // u goes by the number of points and not by distance, so unequal stretches of the path get
      // equal shares of the picture.
      ring.push_back({points[i] + normal * radius, normal, {Share(i, points.size() - 1), Share(side, steps)}});
    }
    // A whole row at one point, as `Skin` needs rows of equal length. It lies 0.4 radii past the
    // end, so the tube is that much longer than its path at both ends, and the outward normal
    // makes the cap look round.
    const auto tip = [&](Vec3 outward) { return Row(steps + 1, {points[i] + outward * radius * 0.4f, outward}); };
    if (i == 0) rows.push_back(tip(-along));
    rows.push_back(std::move(ring));
    if (i + 1 == points.size()) rows.push_back(tip(along));
  }
  return Skin(rows);
}

}  // namespace engine
