/*
 * Computes every curve from the "in" form of its family: "out" is that form turned about the
 * centre, and "in-out" joins half-sized copies of both. The arithmetic relies on the order of the
 * enum.
 */
#include "engine/motion/ease.h"

#include <cmath>

#include "engine/base/math.h"

namespace engine {
namespace {

float OutBounce(float t) {
  constexpr float kSteepness = 7.5625f, kUnit = 2.75f;
  // The steepness is the square of kUnit, so neighbouring arcs meet at 1: at t = 2 / 2.75 both
  // give 0.25 + 0.75 and 0.0625 + 0.9375.
  const auto arc = [t](float middle, float low) { return kSteepness * std::pow(t - middle / kUnit, 2.f) + low; };
  if (t < 1 / kUnit) return arc(0, 0);
  if (t < 2 / kUnit) return arc(1.5f, 0.75f);
  if (t < 2.5f / kUnit) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// Ease lists each family as in, out, in-out; the other two are made from the first.
float In(Ease family, float t) {
  constexpr float kOvershoot = 1.70158f;
  switch (family) {
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InExpo: return std::exp2(10 * t - 10);
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
    default: return 1 - OutBounce(1 - t);
  }
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Keeps the ends exact, where InExpo at 0 would give 2^-10.
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  // OutQuad is 5, so its form is 4 % 3 = 1 and its family InQuad.
  const int form = (int(ease) - int(Ease::InSine)) % 3;
  const auto family = Ease(int(ease) - form);
  if (form == 0) return In(family, t);
  if (form == 1) return 1 - In(family, 1 - t);
  return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
}

}  // namespace engine
