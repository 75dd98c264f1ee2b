#include "engine/base/random.h"

#include <random>

namespace engine::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so the ranges are scaled by hand.
std::mt19937_64& Generator() {
  static std::mt19937_64 generator(std::random_device{}());
  return generator;
}

}  // namespace

void Seed(uint64_t seed) { Generator().seed(seed); }

uint32_t Bits() { return static_cast<uint32_t>(Generator()() >> 32); }

int Range(int min, int max) {
  const int64_t span = static_cast<int64_t>(max) - min;
  const auto steps = static_cast<int64_t>(static_cast<uint64_t>(std::abs(span)) * Bits() >> 32);
  return static_cast<int>(span < 0 ? min - steps : min + steps);
}

float Range(float min, float max) { return min + (max - min) * Value(); }

float Value() { return static_cast<float>(Bits() >> 8) * 0x1p-24f; }

}  // namespace engine::Random
