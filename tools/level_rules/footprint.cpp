/*
 * Tests two rectangles for overlap by comparing their shadows along the directions of their sides.
 */
#include "level_rules/footprint.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora::rules {

Footprint Footprint::Of(Vec3 position, Quat rotation, Vec2 size) {
  const Vec3 forward = rotation * Vec3(0, 0, 1);
  // The box's length must not point straight up, since the flattened vector would then have no
  // direction.
  return {{position.x, position.z}, glm::normalize(Vec2(forward.x, forward.z)), size / 2.0f};
}

float Footprint::Reach(Vec2 direction) const {
  return half.x * std::abs(glm::dot(Across(), direction)) + half.y * std::abs(glm::dot(along, direction));
}

float Penetration(const Footprint& a, const Footprint& b) {
  float depth = std::numeric_limits<float>::max();
  for (const Vec2 axis : {a.along, a.Across(), b.along, b.Across()}) {
    // The smallest overlap decides: reaches of 1 and 1 with centres 1.5 apart give 0.5.
    depth = std::min(depth, a.Reach(axis) + b.Reach(axis) - std::abs(glm::dot(b.centre - a.centre, axis)));
  }
  return depth;
}

}  // namespace velmora::rules
