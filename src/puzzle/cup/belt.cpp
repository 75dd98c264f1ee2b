/*
 * Turns a distance along the belt into a world position by walking through its stretches in turn:
 * half the front, the right bend, the full crossing, the left bend and an endless straight.
 */
#include "puzzle/cup/belt.h"

#include "puzzle/geometry.h"

namespace velmora::belt {
namespace {

constexpr float kFrontZ = -1.3f;
constexpr float kBendX = 9.7f;
constexpr float kBendRadius = 2.05f;
constexpr float kBendLength = kPi * kBendRadius;

// `side` is 1 for the bend on the right and -1 for that on the left.
Vec3 OnBend(float side, float entryZ, float distance) {
  const float angle = distance / kBendRadius;
  return {side * (kBendX + kBendRadius * std::sin(angle)), kHeight, entryZ + kBendRadius * (1 - std::cos(angle))};
}

}  // namespace

Vec3 Along(float distance) {
  constexpr float kMiddleZ = kFrontZ + 2 * kBendRadius;
  // Each test works on what remains after the stretches before it. A distance of 20 leaves 10.3
  // after the front and about 3.86 after the bend, giving x 5.84 on the middle run.
  if (distance < kBendX) return {distance, kHeight, kFrontZ};
  distance -= kBendX;
  if (distance < kBendLength) return OnBend(1, kFrontZ, distance);
  distance -= kBendLength;
  if (distance < 2 * kBendX) return {kBendX - distance, kHeight, kMiddleZ};
  distance -= 2 * kBendX;
  if (distance < kBendLength) return OnBend(-1, kMiddleZ, distance);
  return {distance - kBendLength - kBendX, kHeight, kMiddleZ + 2 * kBendRadius};
}

Vec3 Point(int index) { return Along(kSpacing * static_cast<float>(std::min(index, geometry::kBeltPoints - 1))); }

}  // namespace velmora::belt
