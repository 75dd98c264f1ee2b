#pragma once

#include "engine/base/date_time.h"

/// The wall clock: the device's, or one that a tool sets and moves.
namespace engine::Clock {

DateTime Now();
DateTime UtcNow();
/// The local midnight that began today.
DateTime Today();

/// Leaves the device's clock for one that starts at that time (local, unless its kind is UTC) and moves by Advance.
/// Like a real clock it never gives the same reading twice: each one adds a tick of 100 ns.
void SetManual(DateTime start);
/// Moves the clock, the device's too, either way.
void Advance(double seconds);

}  // namespace engine::Clock
