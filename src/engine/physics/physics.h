#pragma once

#include <limits>

#include "engine/scene/node.h"

namespace engine {

struct OrientedBox {
  Vec3 center = kZero;
  Vec3 halfSize = kZero;
  Quat rotation = kNoRotation;
};

// A box in its node's space that queries can hit while it is running. A switched-off one still knows its shape.
class BoxCollider final : public Component {
 public:
  explicit BoxCollider(Vec3 size = kOne, Vec3 center = kZero) : size(size), center(center) {}

  OrientedBox WorldBox() const;
  Bounds WorldBounds() const;

  Vec3 size;
  Vec3 center;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

struct Hit {
  Handle<BoxCollider> collider;
  float distance = 0;
  // Where the ray, or the cast box's centre, is at that distance.
  Vec3 point = kZero;
};

// Queries against the colliders as they stand now. kIgnoreCastLayer is never hit. Lists of hits come nearest first.
namespace Physics {

struct Filter {
  float maxDistance = std::numeric_limits<float>::infinity();
  // One bit for each layer.
  std::uint32_t layers = ~0u;
};

// Rays and casts ignore the colliders that they start inside of.
std::optional<Hit> Raycast(const Ray& ray, Filter filter = {});
std::vector<Hit> RaycastAll(const Ray& ray, Filter filter = {});
std::optional<Hit> BoxCast(const OrientedBox& box, Vec3 direction, Filter filter = {});
std::vector<Hit> BoxCastAll(const OrientedBox& box, Vec3 direction, Filter filter = {});
// Touching counts, and a collider at scale 0 is a point.
Handles<BoxCollider> OverlapBox(const OrientedBox& box, Filter filter = {});

}  // namespace Physics
}  // namespace engine
