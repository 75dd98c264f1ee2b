/*
 * Answers casts and overlap queries by testing oriented boxes against the enabled box colliders.
 * Colliders join a shared list when enabled and leave it when disabled, and a query walks the
 * whole list. A ray is cast as a box given just a centre, so the cast calls all end in BoxCastAll,
 * which asks BoxPair how far the box can go and sorts the hits by distance.
 */
#include "engine/physics/physics.h"

#include <array>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/immortal.h"

namespace engine {
namespace {

// Faces closer than this touch: they neither overlap nor stop a cast that slides along them.
constexpr float kSkin = 1e-4f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

std::vector<BoxCollider*>& RunningColliders() { return Immortal<std::vector<BoxCollider*>>(); }

bool Passes(const BoxCollider& collider, const Physics::Filter& filter) {
  const int layer = collider.node.Layer();
  // The shift binds before the mask: layers 5 lets layers 0 and 2 through. The ignore layer fails
  // even if its bit is set.
  return layer != kIgnoreCastLayer && (filter.layers >> layer & 1) != 0;
}

// Two boxes, seen along each direction that could separate them.
class BoxPair {
 public:
  BoxPair(const OrientedBox& first, const OrientedBox& second)
      : m_First(first),
        m_Second(second),
        m_FirstAxes(glm::mat3_cast(first.rotation)),
        m_SecondAxes(glm::mat3_cast(second.rotation)) {}

  bool Touches() const {
    return OnEveryAxis([](Vec3, float gap, float reach) { return std::abs(gap) <= reach + kSkin; });
  }

  // How far the first box goes along `direction` before it meets the second; nothing if it starts inside or misses.
  std::optional<float> Sweep(Vec3 direction) const {
    // The stretch of travel during which the boxes overlap on all axes seen so far. Once it is
    // empty they can't meet.
    float enter = -kInfinity, leave = kInfinity;
    const bool meets = OnEveryAxis([&](Vec3 axis, float gap, float reach) {
      const float speed = glm::dot(direction, axis);
      // Travel along this axis is next to nothing, so the gap stays as it is and dividing by the
      // speed would blow up. The boxes must overlap here already.
      if (std::abs(speed) < kSkin) return std::abs(gap) < reach - kSkin;
      // Gap 5, reach 1 and speed 1 give 4 to 6. At speed -1 it is -6 to -4, behind the start.
      enter = std::max(enter, gap / speed - reach / std::abs(speed));
      leave = std::min(leave, gap / speed + reach / std::abs(speed));
      return enter <= leave;
    });
    return meets && enter >= -kSkin ? std::optional(std::max(enter, 0.f)) : std::nullopt;
  }

 private:
  bool OnEveryAxis(auto holds) const {
    const auto holdsOn = [&](Vec3 axis) {
      // Vector times matrix gives the axis in the box's own frame. Weighting its absolute values
      // by the half sizes gives how far the box extends along the axis.
      const float reach = glm::dot(glm::abs(axis * m_FirstAxes), m_First.halfSize) +
                          glm::dot(glm::abs(axis * m_SecondAxes), m_Second.halfSize);
      return holds(axis, glm::dot(m_Second.center - m_First.center, axis), reach);
    };
    for (int i = 0; i < 3; ++i) {
      if (!holdsOn(m_SecondAxes[i])) return false;
    }
    // A point has no faces or edges of its own, so the second box's axes decide alone.
    if (m_First.halfSize == kZero) return true;
    for (int i = 0; i < 3; ++i) {
      if (!holdsOn(m_FirstAxes[i])) return false;
      for (int j = 0; j < 3; ++j) {
        const Vec3 across = glm::cross(m_FirstAxes[i], m_SecondAxes[j]);
        // Parallel edges give a cross product near zero, which can't be normalized, and the face
        // axes cover that case.
        if (glm::dot(across, across) > kSkin && !holdsOn(glm::normalize(across))) return false;
      }
    }
    return true;
  }

  OrientedBox m_First, m_Second;
  glm::mat3 m_FirstAxes, m_SecondAxes;
};

std::optional<Hit> Nearest(const std::vector<Hit>& hits) {
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace

OrientedBox BoxCollider::WorldBox() const {
  // A negative scale would give a negative half size, hence the abs.
  return {node.ToWorld(center), glm::abs(size * node.WorldScale()) * 0.5f, node.Rotation()};
}

Bounds BoxCollider::WorldBounds() const {
  const OrientedBox box = WorldBox();
  const glm::mat3 axes = glm::mat3_cast(box.rotation);
  Vec3 reach = kZero;
  // A box with half sizes of 1, turned 45 degrees about z, reaches about 1.41 along x and y and 1
  // along z.
  for (int i = 0; i < 3; ++i) reach += glm::abs(axes[i]) * box.halfSize[i];
  return {box.center - reach, box.center + reach};
}

// The list holds bare pointers, so a collider must be disabled before it is destroyed.
void BoxCollider::OnEnable() { RunningColliders().push_back(this); }
void BoxCollider::OnDisable() { std::erase(RunningColliders(), this); }

std::optional<Hit> Physics::Raycast(const Ray& ray, Filter filter) { return Nearest(RaycastAll(ray, filter)); }

std::vector<Hit> Physics::RaycastAll(const Ray& ray, Filter filter) {
  return BoxCastAll({.center = ray.origin}, ray.direction, filter);
}

std::optional<Hit> Physics::BoxCast(const OrientedBox& box, Vec3 direction, Filter filter) {
  return Nearest(BoxCastAll(box, direction, filter));
}

std::vector<Hit> Physics::BoxCastAll(const OrientedBox& box, Vec3 direction, Filter filter) {
  // Unit length makes the distances world units, comparable with maxDistance.
  direction = Normalized(direction);
  std::vector<Hit> hits;
  for (BoxCollider* collider : RunningColliders()) {
    if (!Passes(*collider, filter)) continue;
    const std::optional<float> distance = BoxPair(box, collider->WorldBox()).Sweep(direction);
    if (distance && *distance <= filter.maxDistance)
      hits.push_back({collider, *distance, box.center + direction * *distance});
  }
  // Nearest relies on this order. Hits at equal distance stay in the order their colliders were
  // enabled.
  std::ranges::stable_sort(hits, {}, &Hit::distance);
  return hits;
}

Handles<BoxCollider> Physics::OverlapBox(const OrientedBox& box, Filter filter) {
  Handles<BoxCollider> found;
  for (BoxCollider* collider : RunningColliders()) {
    if (Passes(*collider, filter) && BoxPair(box, collider->WorldBox()).Touches()) found.emplace_back(collider);
  }
  return found;
}

}  // namespace engine
