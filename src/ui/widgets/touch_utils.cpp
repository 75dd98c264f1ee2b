/*
 * Sorts a touch into one of four gestures by its length and duration, and turns a node under a
 * dragging finger.
 */
#include "ui/widgets/touch_utils.h"

#include <glm/ext/quaternion_trigonometric.hpp>

namespace velmora::TouchUtils {
namespace {

constexpr float kTapThreshold = 0.2f;
constexpr float kReferenceDpi = 200;
constexpr float kSwipeThreshold = 100;
constexpr float kDegreesPerUnit = 60;

}  // namespace

FingerBehavior GetFingerBehavior(Vec2 startPoint, Vec2 endPoint, float touchDuration, float dpi) {
  // Distances are measured as on a 200 dpi screen: at 400 dpi, 150 pixels count as 75 and are no
  // move. With the dpi unknown, plain pixels count.
  const float scalingFactor = dpi > 0 ? kReferenceDpi / dpi : 1;
  const bool moved = glm::distance(startPoint, endPoint) * scalingFactor > kSwipeThreshold;
  if (touchDuration > kTapThreshold) return moved ? FingerBehavior::Drag : FingerBehavior::Hold;
  return moved ? FingerBehavior::Swipe : FingerBehavior::Tap;
}

void RotateByDragging(Node& node, Vec2 from, Vec2 to, const Camera& camera) {
  const Vec3 toCamera = camera.node.Position() - node.Position();
  const float depth = glm::length(toCamera);
  // Both points are taken at the node's distance from the camera, so half a world unit of drag
  // turns it 30 degrees.
  const Vec3 drag = camera.ScreenToWorld(to, depth) - camera.ScreenToWorld(from, depth);
  const Vec3 axis = Normalized(glm::cross(Normalized(toCamera), Normalized(drag)));
  // Without a drag there is no axis to turn about.
  if (axis == kZero) return;
  node.SetRotation(glm::angleAxis(glm::radians(glm::length(drag) * kDegreesPerUnit), axis) * node.Rotation());
}

}  // namespace velmora::TouchUtils
