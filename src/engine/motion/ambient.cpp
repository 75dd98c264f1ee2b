/*
 * Rounds the real clock down to whole steps of g_Rate a second, and finds what moved by comparing
 * that grid at this frame's time and at one real delta earlier.
 */
#include "engine/motion/ambient.h"

#include <cmath>

#include "engine/frame.h"

namespace engine::Ambient {
namespace {

float g_Rate = 0;

double OnGrid(double seconds) { return g_Rate > 0 ? std::floor(seconds * g_Rate) / g_Rate : seconds; }

}  // namespace

void SetRate(float stepsPerSecond) { g_Rate = stepsPerSecond > 0 ? stepsPerSecond : 0; }

double Now() { return OnGrid(Time::RealNow()); }

float Lag() { return static_cast<float>(Time::RealNow() - Now()); }

// At 10 steps a second, a frame from 0.19 to 0.21 crosses 0.2 and counts as a step.
bool Stepped() { return g_Rate <= 0 || Now() != OnGrid(Time::RealNow() - Time::RealDelta()); }

float Delta() {
  if (g_Rate <= 0) return Time::Delta();
  return static_cast<float>(Now() - OnGrid(Time::RealNow() - Time::RealDelta())) * Time::Scale();
}

}  // namespace engine::Ambient
