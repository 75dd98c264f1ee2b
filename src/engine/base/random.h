#pragma once

#include <cstdint>

/// The one source of unseeded random numbers, for the main thread. Seeding it makes a whole run repeatable.
namespace engine::Random {

void Seed(uint64_t seed);

/// From `min` up to, not including, `max`. Equal bounds give that bound; with `max` below `min` it counts down.
int Range(int min, int max);
/// From `min` to `max`.
float Range(float min, float max);
/// From 0 up to, not including, 1.
float Value();
uint32_t Bits();

/// One element of a list that is not empty.
template <class List>
decltype(auto) Pick(const List& list) {
  return list.at(Range(0, static_cast<int>(list.size())));
}

}  // namespace engine::Random
