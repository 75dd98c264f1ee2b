/*
 * Local time and the date both derive from UtcNow, so the manual clock and Advance reach all of
 * them.
 */
#include "engine/host/clock.h"

#include <atomic>
#include <chrono>

namespace engine::Clock {
namespace {

std::atomic<bool> g_Manual = false;
/// The manual clock's UTC time, or what has been added to the device's.
std::atomic<int64_t> g_Ticks = 0;

}  // namespace

DateTime UtcNow() {
  // Returns the old count, then adds one, so Now and Today use up a tick as well.
  if (g_Manual) return DateTime::FromTicks(g_Ticks++, DateKind::Utc);
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::FromTicks(DateTime::Epoch().Ticks() + sinceEpoch.count() + g_Ticks, DateKind::Utc);
}

DateTime Now() { return UtcNow().ToLocal(); }

DateTime Today() { return Now().Date(); }

void SetManual(DateTime start) {
  // Replaces the offset that earlier calls of Advance built up.
  g_Ticks = start.ToUtc().Ticks();
  g_Manual = true;
}

void Advance(double seconds) { g_Ticks += TimeSpan::FromSeconds(seconds).Ticks(); }

}  // namespace engine::Clock
