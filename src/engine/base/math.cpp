/*
 * Converts between Euler angles, quaternions and directions, working in radians or matrices inside
 * and giving degrees outside.
 */
#include "engine/base/math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kTiny = 1e-5f;

float TidyDegrees(double radians) {
  const double degrees = std::round(glm::degrees(radians) * 1000) / 1000;
  // Adding 360 turns -90 into 270, and the remainder turns a full 360 back into 0.
  return float(std::fmod(degrees + 360, 360));
}

}  // namespace

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  // Short vectors become exactly kZero, which lets LookRotation test for it with ==.
  return length > kTiny ? vector / length : kZero;
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const double sinPitch = -m[2][1];
  // Looking straight up or down, yaw and roll are the same turn: call it yaw.
  if (std::abs(sinPitch) > 1 - 1e-7) return {sinPitch > 0 ? 90 : 270, TidyDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {TidyDegrees(std::asin(sinPitch)), TidyDegrees(std::atan2(m[2][0], m[2][2])),
          TidyDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == kZero) return kNoRotation;
  Vec3 right = Normalized(glm::cross(up, forward));
  // `up` runs along `forward` here and gives no sideways direction, so another axis that is surely
  // not parallel stands in.
  if (right == kZero) right = Normalized(glm::cross(forward, std::abs(forward.z) < 0.9f ? kForward : kUp));
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

float DeltaAngle(float from, float to) {
  const float delta = std::remainder(to - from, 360.f);
  // The remainder can be -180 or 180 for the same half turn: 0 to 540 gives -180, returned as 180.
  return delta == -180 ? 180 : delta;
}

}  // namespace engine
