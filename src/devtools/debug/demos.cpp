/*
 * Runs the engine demos: a cube turned by dragging, a rope that hangs from the pointer, and two
 * followers that tie a UI element to a world object. The rope turns frame time into fixed steps;
 * each step moves the points, then restores their spacing, and the frame ends by copying them to
 * the line renderer.
 */
#include "devtools/debug/demos.h"

#include "core/ui_utils.h"
#include "engine/render/line_renderer.h"
#include "ui/widgets/touch_utils.h"

namespace velmora {
namespace {

/// The distance of the plane z = 0 from the demos' camera.
constexpr float kPlaneDistance = 10;
/// Frames of catching up at most, after a stall.
constexpr float kLongestCatchUp = 0.25f;

}  // namespace

void DTouch::OnUpdate() {
  const Vec2 pointer = Input::PointerPosition();
  if (Input::PointerDown()) {
    // The press only records where the drag begins; otherwise the cube would jump by the distance
    // from the last drag's end.
    m_CurrentMousePosition = pointer;
    return;
  }
  if (!Input::PointerHeld() || !m_Cube) return;
  TouchUtils::RotateByDragging(*m_Cube, m_CurrentMousePosition, pointer, *Camera::Main());
  m_CurrentMousePosition = pointer;
}

Vec2 Rope::PointerInWorld() const {
  return Vec2(Camera::Main()->ScreenToWorld(Input::PointerPosition(), kPlaneDistance));
}

void Rope::OnStart() {
  lineRenderer = node.Add<LineRenderer>(lineWidth, Material{.color = Color::Hex(0x8c5630)});
  Vec2 point = PointerInWorld();
  for (int i = 0; i < segmentLength; ++i) {
    // Equal old and new positions mean that the point starts at rest.
    ropeSegments.push_back({point, point});
    point.y -= ropeSegLen;
  }
}

void Rope::OnUpdate() {
  // After a long stall 0.25 s is kept: 12 steps of 0.02 s run and 0.01 s waits for the next frame.
  m_Pending = std::min(m_Pending + Time::Delta(), kLongestCatchUp);
  const Vec2 anchor = PointerInWorld();
  for (; m_Pending >= kStep; m_Pending -= kStep) Simulate(anchor);
  lineRenderer->startWidth = lineRenderer->endWidth = lineWidth;
  lineRenderer->positions.clear();
  for (const RopeSegment& segment : ropeSegments) lineRenderer->positions.emplace_back(segment.posNow, 0);
}

void Rope::Simulate(Vec2 anchor) {
  for (std::size_t i = 1; i < ropeSegments.size(); ++i) {
    RopeSegment& segment = ropeSegments[i];
    // No speed is stored: the move made in the last step is repeated, with gravity adding 0.03
    // units downwards each time.
    const Vec2 velocity = segment.posNow - segment.posOld;
    segment.posOld = segment.posNow;
    segment.posNow += velocity + Vec2(0, kGravity) * kStep;
  }
  // Correcting one link disturbs its neighbour, so the passes are repeated to let the errors even
  // out.
  for (int pass = 0; pass < kConstraintPasses; ++pass) ApplyConstraint(anchor);
}

void Rope::ApplyConstraint(Vec2 anchor) {
  if (ropeSegments.empty()) return;
  ropeSegments.front().posNow = anchor;
  for (std::size_t i = 0; i + 1 < ropeSegments.size(); ++i) {
    Vec2& first = ropeSegments[i].posNow;
    Vec2& second = ropeSegments[i + 1].posNow;
    const float distance = glm::distance(first, second);
    const float error = std::abs(distance - ropeSegLen);
    Vec2 direction{0};
    // Too long a link pulls its ends together, too short a one pushes them apart. At 0.35 for a
    // length of 0.25, each end moves 0.05. Points that coincide give no direction and stay put,
    // which also avoids a division by zero.
    if (distance > 0.00001f && distance > ropeSegLen) direction = (first - second) / distance;
    if (distance > 0.00001f && distance < ropeSegLen) direction = (second - first) / distance;
    const Vec2 change = direction * error;
    // The first point is held at the anchor, so the second takes the whole correction.
    if (i == 0) {
      second += change;
    } else {
      first -= change * 0.5f;
      second += change * 0.5f;
    }
  }
}

void DemoObjectFollowUI::OnLateUpdate() {
  if (go && ui) go->SetPosition(UIUtils::GetWorldPositionByRectTransformPosition(*ui, 1, Camera::Main()));
}

void DemoUIFollowObject::OnLateUpdate() {
  if (go && ui) UIUtils::SetRectTransformPositionByWorldPosition(*ui, go->Position(), Camera::Main());
}

}  // namespace velmora
