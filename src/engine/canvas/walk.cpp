#include "engine/canvas/walk.h"

#include <type_traits>
#include <typeinfo>

#include "engine/canvas/canvas.h"
#include "engine/host/display.h"

namespace engine {
namespace {

constexpr float kSmallestScale = 1e-4f;

// The walk asks this of every node three times, so it compares types rather than cast: a failed cast searches the
// whole hierarchy of the component's class, which cost a full board's taps a third of their logic.
template <class T>
const T* Running(const Node& node) {
  static_assert(std::is_final_v<T>);
  for (const auto& owned : node.ComponentList()) {
    const Component& component = *owned;
    if (typeid(component) == typeid(T) && component.IsRunning()) return static_cast<const T*>(&component);
  }
  return nullptr;
}

void ApplyGroup(const Node& node, Surroundings& around) {
  const Group* group = Running<Group>(node);
  if (!group) return;
  around.alpha *= group->Alpha();
  around.grey = std::max(around.grey, group->Grey());
  around.catchesPointer &= group->CatchesPointer();
}

void Walk(const Node& node, Surroundings around, const CanvasVisitor& visit) {
  const Vec3 scale = glm::abs(node.WorldScale());
  if (scale.x < kSmallestScale || scale.y < kSmallestScale) return;

  ApplyGroup(node, around);
  for (const auto& component : node.ComponentList()) {
    if (component->IsRunning()) visit(*component, around);
  }
  if (node.ChildList().empty()) return;

  if (Running<Mask>(node)) {
    around.clip = around.clip.Intersection(node.WorldRect());
    if (around.clip.Width() <= 0 || around.clip.Height() <= 0) return;
  }
  for (const auto& child : node.ChildList()) {
    if (child->IsActive() && !Running<Canvas>(*child)) Walk(*child, around, visit);
  }
}

}  // namespace

void WalkCanvases(const CanvasVisitor& visit) {
  for (const Canvas* canvas : Canvas::Sorted()) {
    Surroundings around{.clip = {Vec2(0), Display::Size()}};
    for (auto above = canvas->node.Parent(); above; above = above->Parent()) ApplyGroup(*above, around);
    Walk(canvas->node, around, visit);
  }
}

}  // namespace engine
