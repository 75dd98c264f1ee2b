/*
 * Turns the points into a polyline with the distance from the start kept beside each vertex, so
 * that a share of the length can be looked up by binary search.
 */
#include "engine/motion/path.h"

namespace engine {
namespace {

constexpr int kStepsPerCurve = 16;

Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
  const Vec3 cubic = 3.f * (from - to) + after - before;
  const Vec3 square = 2.f * before - 5.f * from + 4.f * to - after;
  return from + 0.5f * t * (to - before + t * (square + t * cubic));
}

}  // namespace

// Throws std::out_of_range without points.
PathCurve::PathCurve(const std::vector<Vec3>& points, PathShape shape) : m_Points{points.at(0)}, m_Distances{0} {
  for (std::size_t to = 1; to < points.size(); ++to) {
    // The end points stand in for the neighbours they lack.
    const Vec3 before = points[to < 2 ? 0 : to - 2];
    const Vec3 after = points[std::min(to + 1, points.size() - 1)];
    // Stops one step short, as the given point itself is added below, exactly.
    for (int step = 1; shape == PathShape::CatmullRom && step < kStepsPerCurve; ++step) {
      LineTo(CatmullRom(before, points[to - 1], points[to], after, float(step) / kStepsPerCurve));
    }
    LineTo(points[to]);
  }
}

void PathCurve::LineTo(Vec3 point) {
  m_Distances.push_back(Length() + glm::distance(m_Points.back(), point));
  m_Points.push_back(point);
}

Vec3 PathCurve::At(float share) const {
  const float distance = Clamp01(share) * Length();
  // Skips vertices at equal distances, so the piece found has a length. With distances 0, 1 and 4,
  // share 0.5 lies a third along the second piece.
  const std::size_t next = std::ranges::upper_bound(m_Distances, distance) - m_Distances.begin();
  if (next == m_Points.size()) return m_Points.back();
  return Lerp(m_Points[next - 1], m_Points[next], InverseLerp(m_Distances[next - 1], m_Distances[next], distance));
}

}  // namespace engine
