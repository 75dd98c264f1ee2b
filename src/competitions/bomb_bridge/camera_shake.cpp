/*
 * Moves a node to a random point around its resting place each frame until the duration runs out,
 * then puts it back exactly where it stood when enabled.
 */
#include "competitions/bomb_bridge/camera_shake.h"

namespace velmora {
namespace {

// Draws from the enclosing cube until a point falls inside the sphere. About 52% of draws do, so
// the loop ends quickly, and no direction is favoured as the cube's corners would be.
Vec3 InsideUnitSphere() {
  for (;;) {
    const Vec3 point{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace

void CameraShake::OnEnable() { originalPos = node.LocalPosition(); }

void CameraShake::OnUpdate() {
  if (shakeDuration <= 0) return;
  const float delta = Time::Delta();
  node.SetLocalPosition(originalPos + InsideUnitSphere() * shakeAmount);
  // With the defaults and a duration of 0.5, the amount falls from 0.7 through 0 at 0.35 seconds
  // to about -0.3 at the end.
  shakeDuration -= delta * decreaseFactor;
  // Not held at 0: the last moments shake the other way.
  shakeAmount -= 2 * delta * decreaseFactor;
  if (shakeDuration > 0) return;
  shakeDuration = 0;
  node.SetLocalPosition(originalPos);
}

}  // namespace velmora
