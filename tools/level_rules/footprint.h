#pragma once

#include "core/prelude.h"

namespace velmora::rules {

/// A rectangle on the table, seen from above. A point's x is the world's x, its y the world's z.
struct Footprint {
  Vec2 centre{0};
  /// Unit vector along the rectangle's length.
  Vec2 along{0, 1};
  /// Half the width, half the length.
  Vec2 half{0};

  /// The footprint of a box of that width and length, centred on a pose's origin.
  static Footprint Of(Vec3 position, Quat rotation, Vec2 size);

  Vec2 Across() const { return {along.y, -along.x}; }
  Footprint Scaled(float share) const { return {centre, along, half * share}; }
  Footprint Moved(Vec2 offset) const { return {centre + offset, along, half}; }
  /// How far the rectangle reaches from its centre in a direction.
  float Reach(Vec2 direction) const;
};

/// How deep two rectangles cut into each other; a gap between them is negative.
float Penetration(const Footprint& a, const Footprint& b);

}  // namespace velmora::rules
