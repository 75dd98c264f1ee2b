/*
 * Turns each frame's pointer state into one gesture: a press, an optional drag and a release.
 * Dispatch updates the shared drag record first, then runs the step that fits, and the later steps
 * rely on the handles that the press left behind. Listeners run in the midst of this, so state is
 * settled before they are called and handles are tested again after. Targets enter themselves in a
 * shared set, which tells a target from other components.
 */
#include "engine/canvas/pointer.h"

#include <unordered_set>

#include "engine/base/immortal.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/hit_test.h"
#include "engine/host/input.h"

namespace engine {
namespace {

// How far, in units, a finger may wander and still tap.
constexpr float kDragThreshold = 16;

Handle<PointerTarget> FrontTarget(Vec2 point) {
  const auto targets = UiTargetsAt(point);
  return targets.empty() ? nullptr : targets.front();
}

// The nearest usable target on this node or above that `accepts`.
template <class Predicate>
Handle<PointerTarget> NearestTarget(Handle<Node> node, Predicate accepts) {
  // Starts at the node itself. Usability is tested first, so `accepts` may act on the target, as
  // the wheel does.
  for (; node; node = node->Parent()) {
    for (const auto& component : node->ComponentList()) {
      auto* target = PointerTarget::Of(*component);
      if (target && target->IsUsable() && accepts(*target)) return target;
    }
  }
  return nullptr;
}

std::unordered_set<const Component*>& Targets() {
  static auto& targets = Immortal<std::unordered_set<const Component*>>();
  return targets;
}

}  // namespace

PointerTarget::PointerTarget() { Targets().insert(this); }

// The address must leave the set, or a later component built at the same place would pass for a
// target.
PointerTarget::~PointerTarget() { Targets().erase(this); }

PointerTarget* PointerTarget::Of(Component& component) {
  // Only the constructor above adds to the set, which is what makes the static cast valid.
  return Targets().contains(&component) ? static_cast<PointerTarget*>(&component) : nullptr;
}

bool PointerTarget::IsUsable() const {
  if (!IsRunning() || !m_Interactable) return false;
  for (Handle<Node> above = node; above; above = above->Parent()) {
    const auto group = above->Get<Group>();
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  }
  return true;
}

// Grows each axis by itself around the center: 20 by 60 with a minimum of 44 gives 44 by 60.
Rect PointerTarget::HitRect() const {
  const Rect rect = node.LocalRect();
  const Vec2 half = glm::max(rect.Size(), m_MinHitSize) / 2.f;
  return {rect.Center() - half, rect.Center() + half};
}

// Follows one gesture, from the press to the release.
class PointerDispatcher {
 public:
  void Dispatch() {
    const Vec2 point = Input::PointerPosition();
    // Must come before the position is overwritten, or the delta would be zero.
    m_Drag.delta = point - m_Drag.position;
    m_Drag.position = point;

    if (Input::PointerDown()) {
      Press();
    } else if (Input::PointerHeld() || Input::PointerUp()) {
      Follow();
    }
    // Not part of the branch above, so a press and release within one frame still end in a click.
    if (!Input::PointerHeld()) Release();
    if (Input::Wheel() != Vec2(0)) TurnWheel();
  }

 private:
  void Press() {
    m_Drag = {.start = m_Drag.position, .position = m_Drag.position};
    m_Moved = false;
    const auto target = FrontTarget(m_Drag.position);
    if (!target) return;
    // Set even when the target is unusable, so a drag that starts on a disabled button can still
    // scroll the view around it.
    m_Origin = target->node;
    if (!target->IsUsable()) return;
    m_Pressed = target;
    target->m_Pressed = true;
    target->onPressed();
  }

  void Follow() {
    // Stays set once passed, even if the finger comes back. At 2 pixels per unit the threshold is
    // 32 pixels.
    m_Moved |= glm::distance(m_Drag.position, m_Drag.start) > kDragThreshold * Canvas::PixelsPerUnit();
    if (m_Moved && m_Origin) OfferDrag();
    if (m_Dragged && !m_Dragged->IsUsable()) EndDrag();
    if (m_Dragged) m_Dragged->OnDrag(m_Drag);
    if (m_Pressed && !PressHolds()) EndPress();
  }

  void OfferDrag() {
    m_Dragged =
        NearestTarget(m_Origin, [&](const PointerTarget& target) { return target.TakesDrag(m_Drag.MainAxis()); });
    if (!m_Dragged) return;
    // Ends the offers for this gesture: if the drag is cut short, no other target picks it up.
    m_Origin = nullptr;
    if (m_Dragged != m_Pressed) EndPress();
    // EndPress may have run listeners, so the handle is tested again.
    if (m_Dragged) m_Dragged->OnDragBegin(m_Drag);
  }

  bool PressHolds() const {
    if (!m_Pressed->IsUsable()) return false;
    // The target being dragged stays pressed wherever the pointer goes.
    if (m_Pressed == m_Dragged) return true;
    // A button that sinks away from under a resting finger is still pressed.
    if (!m_Pressed->Covers(m_Drag.position)) return !m_Moved;
    return FrontTarget(m_Drag.position) == m_Pressed;
  }

  void Release() {
    // Read before EndPress empties the handle. A press that ended early, or any drag, leaves
    // nothing to click.
    const auto clicked = m_Dragged ? nullptr : m_Pressed;
    m_Origin = nullptr;
    EndDrag();
    EndPress();
    if (clicked) clicked->OnClick();
  }

  void EndPress() {
    // Emptied before the signal, so a further call finds nothing and onReleased fires once a
    // press.
    const auto target = std::exchange(m_Pressed, nullptr);
    if (!target) return;
    target->m_Pressed = false;
    target->onReleased();
  }

  void EndDrag() {
    if (const auto target = std::exchange(m_Dragged, nullptr)) target->OnDragEnd(m_Drag);
  }

  void TurnWheel() const {
    const auto front = FrontTarget(m_Drag.position);
    if (front && !m_Dragged)
      NearestTarget(front->node, [](PointerTarget& target) { return target.OnWheel(Input::Wheel()); });
  }

  Drag m_Drag;
  Handle<Node> m_Origin;  // Where the press landed, until a drag begins.
  Handle<PointerTarget> m_Pressed;
  Handle<PointerTarget> m_Dragged;
  bool m_Moved = false;
};

void DispatchPointer() { Immortal<PointerDispatcher>().Dispatch(); }

}  // namespace engine
