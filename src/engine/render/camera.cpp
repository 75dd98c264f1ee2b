/*
 * Turns a node's pose and a field of view into projections between world, screen and clip space.
 * Running cameras sit in one list in the order they were enabled. The projections all go through
 * HalfSpan, which works from ViewSize, so a new window shape or target takes effect at the next
 * call with nothing to refresh.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/immortal.h"
#include "engine/host/display.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

std::vector<Camera*>& Registry() { return Immortal<std::vector<Camera*>>(); }

}  // namespace

Handle<Camera> Camera::Main() {
  for (Camera* camera : Registry()) {
    if (!camera->m_Target) return camera;
  }
  return {};
}

const std::vector<Camera*>& Camera::Running() { return Registry(); }
void Camera::OnEnable() { Registry().push_back(this); }
void Camera::OnDisable() { std::erase(Registry(), this); }

float Camera::FieldOfView() const {
  return m_KeptSpan == Vec2(0) ? m_FieldOfView : glm::degrees(2 * std::atan(HalfSpan().y));
}

void Camera::SetFieldOfView(float degrees) {
  m_FieldOfView = degrees;
  m_KeptSpan = Vec2(0);
}

void Camera::KeepInView(Vec2 size, float distance) { m_KeptSpan = size / distance; }

void Camera::SetBackground(Color top, Color bottom) {
  m_BackgroundTop = top;
  m_BackgroundBottom = bottom;
}

Vec2 Camera::ViewSize() const { return m_Target ? m_Target.NativeSize() : Display::Size(); }

Vec2 Camera::HalfSpan() const {
  const float aspect = ViewSize().x / ViewSize().y;
  // The side that needs the taller view decides. A width of 10 at distance 20 is kept as (0.5, 0);
  // at aspect 2 that gives max(0, 0.25) / 2 = 0.125 half height and 0.25 half width, which is 10
  // wide again at 20.
  const float halfHeight = m_KeptSpan == Vec2(0) ? std::tan(glm::radians(m_FieldOfView) / 2)
                                                 : std::max(m_KeptSpan.y, m_KeptSpan.x / aspect) / 2;
  return {halfHeight * aspect, halfHeight};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 seen = glm::conjugate(node.Rotation()) * (point - node.Position());
  // A point level with the camera would divide by 0, so it lands mid-screen. Behind the camera z
  // is negative, and x and y come out mirrored.
  const Vec2 fromCenter = seen.z != 0 ? Vec2(seen) / (seen.z * HalfSpan()) : Vec2(0);
  return {(fromCenter + 1.0f) / 2.0f * ViewSize(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec2 point, float distanceAhead) const {
  const Vec2 fromCenter = point / ViewSize() * 2.0f - 1.0f;
  return node.Position() + node.Rotation() * (Vec3(fromCenter * HalfSpan(), 1) * distanceAhead);
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
  const Vec2 fromCenter = screenPoint / ViewSize() * 2.0f - 1.0f;
  return {node.Position(), node.Rotation() * glm::normalize(Vec3(fromCenter * HalfSpan(), 1))};
}

Picture Camera::RenderToPicture(Vec2 pixels) {
  static int made = 0;
  m_Target = Picture::ForCamera(std::to_string(++made), glm::max(glm::round(pixels), Vec2(1)));
  return m_Target;
}

Mat4 Camera::ViewProjection() const {
  const Vec2 half = HalfSpan();
  return glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, nearDistance, farDistance) *
         glm::translate(glm::mat4_cast(glm::conjugate(node.Rotation())), -node.Position());
}

}  // namespace engine
