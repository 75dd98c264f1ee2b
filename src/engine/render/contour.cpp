/*
 * Builds outlines and cuts areas into triangles by clipping ears. Triangulate first turns the
 * outline counter-clockwise and the holes clockwise, so that the area lies to the left of every
 * loop, as LeadsInside and IsEar need. It then joins the holes to the outline as one loop, in
 * which the ends of each cut occur twice.
 */
#include "engine/render/contour.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kSamePoint = 1e-5f;
// Compared with Side, which is twice a triangle's area, so it is in squared units and does not
// scale with the outline.
constexpr float kCollinear = 1e-6f;

Vec2 Heading(float turns) { return {std::cos(turns * kTurn), std::sin(turns * kTurn)}; }

// Positive when c lies to the left of the line from a to b.
float Side(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Adding the size first keeps the unsigned index from wrapping below 0 at corner 0.
Vec2 Before(const Contour& loop, size_t i) { return loop[(i + loop.size() - 1) % loop.size()]; }
Vec2 After(const Contour& loop, size_t i) { return loop[(i + 1) % loop.size()]; }

// Whether the way from corner i to `target` starts into the area, which lies to the left of the loop.
bool LeadsInside(const Contour& loop, size_t i, Vec2 target) {
  const bool leftOfIncoming = Side(Before(loop, i), loop[i], target) > kCollinear;
  const bool leftOfOutgoing = Side(loop[i], After(loop, i), target) > kCollinear;
  const bool convex = Side(Before(loop, i), loop[i], After(loop, i)) > 0;
  // A convex corner opens less than half a turn, so the target must be left of both edges; at a
  // reflex one either is enough.
  return convex ? leftOfIncoming && leftOfOutgoing : leftOfIncoming || leftOfOutgoing;
}

bool Blocks(const Contour& loop, Vec2 from, Vec2 to) {
  for (size_t i = 0; i < loop.size(); ++i) {
    const Vec2 a = loop[i], b = After(loop, i);
    // Compares positions, not indices, since a point on an earlier cut is in the loop twice.
    if (a == from || a == to || b == from || b == to) continue;
    if (Side(from, to, a) * Side(from, to, b) <= 0 && Side(a, b, from) * Side(a, b, to) < 0) return true;
  }
  return false;
}

size_t Rightmost(const Contour& loop) {
  return static_cast<size_t>(std::ranges::max_element(loop, {}, [](Vec2 point) { return point.x; }) - loop.begin());
}

// Makes a hole part of the outline by a cut from its rightmost point to the nearest corner in sight on the right. With
// the holes taken from right to left, no other hole can be in the way.
void JoinHole(Contour& outline, const Contour& hole) {
  const size_t start = Rightmost(hole);
  const Vec2 from = hole[start];
  size_t nearest = outline.size();
  float nearestDistance = std::numeric_limits<float>::max();
  for (size_t i = 0; i < outline.size(); ++i) {
    const float distance = glm::distance(from, outline[i]);
    if (outline[i].x <= from.x || distance >= nearestDistance) continue;
    if (!LeadsInside(outline, i, from) || Blocks(outline, from, outline[i])) continue;
    nearest = i;
    nearestDistance = distance;
  }
  // With no corner in sight the hole is left out, and the area is filled there.
  if (nearest == outline.size()) return;

  Contour detour{outline[nearest]};
  // Goes round the hole and back to its start. Outline A B C D cut at C to hole p q r becomes A B
  // C p q r p C D.
  for (size_t i = 0; i <= hole.size(); ++i) detour.push_back(hole[(start + i) % hole.size()]);
  outline.insert(outline.begin() + static_cast<ptrdiff_t>(nearest), detour.begin(), detour.end());
}

bool IsEar(const Contour& loop, size_t i) {
  const Vec2 a = Before(loop, i), b = loop[i], c = After(loop, i);
  // Points on the triangle's border count as inside, but copies of its own corners do not, or the
  // doubled ends of a cut could never be clipped.
  return Side(a, b, c) > kCollinear && std::ranges::none_of(loop, [&](Vec2 p) {
           return p != a && p != b && p != c && Side(a, b, p) >= -kCollinear && Side(b, c, p) >= -kCollinear &&
                  Side(c, a, p) >= -kCollinear;
         });
}

}  // namespace

Contour CircleContour(float radius, int segments, Vec2 center) {
  Contour circle;
  for (int i = 0; i < segments; ++i) {
    circle.push_back(center + radius * Heading(static_cast<float>(i) / static_cast<float>(segments)));
  }
  return circle;
}

Contour RoundedRectContour(Vec2 size, float radius, int cornerSegments, Vec2 center) {
  // A size of 4 by 2 with radius 5 gets radius 1 and arc centres at x = -1 and 1, y = 0: a pill.
  radius = std::min({radius, size.x / 2, size.y / 2});
  const Vec2 inner = size / 2.0f - radius;
  Contour outline;
  float quarter = 0;
  for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    for (int i = 0; i <= cornerSegments; ++i) {
      const float along = static_cast<float>(i) / static_cast<float>(std::max(cornerSegments, 1));
      outline.push_back(center + corner * inner + radius * Heading((quarter + along) / 4));
    }
    ++quarter;
  }
  return outline;
}

Contour StarContour(int points, float outerRadius, float innerRadius) {
  Contour star;
  for (int i = 0; i < 2 * points; ++i) {
    const float turns = 0.25f + static_cast<float>(i) / static_cast<float>(2 * points);
    star.push_back((i % 2 == 0 ? outerRadius : innerRadius) * Heading(turns));
  }
  return star;
}

Contour Oriented(const Contour& outline, bool counterClockwise) {
  Contour result;
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    if (glm::distance(outline[i], After(outline, i)) > kSamePoint) result.push_back(outline[i]);
    // Sums to twice the signed area, positive when counter-clockwise.
    area += Side({0, 0}, outline[i], After(outline, i));
  }
  if ((area > 0) != counterClockwise) std::ranges::reverse(result);
  return result;
}

std::vector<Vec2> Triangulate(const Contour& outline, const std::vector<Contour>& holes) {
  Contour loop = Oriented(outline, true);
  std::vector<Contour> cuts;
  for (const Contour& hole : holes) {
    if (Contour cut = Oriented(hole, false); cut.size() >= 3) cuts.push_back(std::move(cut));
  }
  std::ranges::sort(cuts, std::greater(), [](const Contour& cut) { return cut[Rightmost(cut)].x; });
  for (const Contour& cut : cuts) JoinHole(loop, cut);

  std::vector<Vec2> triangles;
  // Misses count the corners tried since the last ear, so a full round without one ends the loop
  // and leaves the rest uncut. A square with a square hole has 4 + 4 + 2 corners and gives 8
  // triangles.
  for (size_t i = 0, misses = 0; loop.size() >= 3 && misses < loop.size(); i = (i + 1) % loop.size()) {
    if (!IsEar(loop, i)) {
      ++misses;
      continue;
    }
    triangles.insert(triangles.end(), {Before(loop, i), loop[i], After(loop, i)});
    loop.erase(loop.begin() + static_cast<ptrdiff_t>(i));
    misses = 0;
  }
  return triangles;
}

}  // namespace engine
