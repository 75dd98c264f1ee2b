#include "engine/motion/ambient.h"

#include <cmath>

#include "engine/frame.h"

namespace engine::Ambient {
namespace {

float g_Rate = 0;

double Stepped(double seconds) { return g_Rate > 0 ? std::floor(seconds * g_Rate) / g_Rate : seconds; }

}  // namespace

void SetRate(float stepsPerSecond) { g_Rate = stepsPerSecond > 0 ? stepsPerSecond : 0; }

double Now() { return Stepped(Time::RealNow()); }

float Lag() { return static_cast<float>(Time::RealNow() - Now()); }

float Delta() {
  if (g_Rate <= 0) return Time::Delta();
  return static_cast<float>(Now() - Stepped(Time::RealNow() - Time::RealDelta())) * Time::Scale();
}

}  // namespace engine::Ambient
