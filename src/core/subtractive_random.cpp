/*
 * Produces a repeatable sequence from a table of 55 numbers. The constructor fills and mixes the
 * table, and each Next replaces one entry with its difference from another. The other draws are
 * scaled from Next, so they all advance the same sequence.
 */
#include "core/subtractive_random.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/base/random.h"

namespace velmora {
namespace {

constexpr int32_t MBIG = INT32_MAX;
constexpr int32_t MSEED = 161803398;

/// The subtraction wraps in 32 bits, which large seeds rely on.
int32_t Difference(int32_t a, int32_t b) {
  // Unsigned arithmetic wraps by definition, where signed overflow would be undefined. 3 minus 5
  // gives -2, which is lifted to 2147483645.
  const auto difference = static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
  return difference < 0 ? difference + MBIG : difference;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom() : SubtractiveRandom(static_cast<int>(engine::Random::Bits())) {}

SubtractiveRandom::SubtractiveRandom(int seed) {
  // INT32_MIN has no positive counterpart in 32 bits, so it is treated like INT32_MAX. A seed and
  // its negative give the same sequence.
  int32_t previous = MSEED - (seed == INT32_MIN ? MBIG : std::abs(seed));
  int32_t current = 1;
  m_Table[kLag] = previous;
  for (int i = 1; i < kLag; ++i) {
    // 21 and 55 share no factor, so the steps reach each slot from 1 to 54 once; 3 lands on 63 %
    // 55 = 8.
    int32_t& entry = m_Table[21 * i % kLag];
    entry = current;
    current = Difference(previous, current);
    previous = entry;
  }
  for (int pass = 0; pass < 4; ++pass) {
    for (int i = 1; i <= kLag; ++i) m_Table[i] = Difference(m_Table[i], m_Table[1 + (i + 30) % kLag]);
  }
}

int SubtractiveRandom::Next() {
  m_Next = m_Next % kLag + 1;
  m_Lagging = m_Lagging % kLag + 1;
  const int32_t sample = Difference(m_Table[m_Next], m_Table[m_Lagging]);
  // Staying below MBIG keeps Sample below 1.
  return m_Table[m_Next] = sample == MBIG ? MBIG - 1 : sample;
}

int SubtractiveRandom::Next(int maxValue) { return Next(0, maxValue); }

int SubtractiveRandom::Next(int minValue, int maxValue) {
  if (minValue > maxValue) throw std::invalid_argument("The bounds of a random number are the wrong way round");
  // Two ints can lie further apart than an int can hold.
  const int64_t range = static_cast<int64_t>(maxValue) - minValue;
  const double sample = range <= MBIG ? Sample() : LargeRangeSample();
  return static_cast<int>(static_cast<int64_t>(sample * static_cast<double>(range)) + minValue);
}

// Multiplying by the reciprocal rounds differently from dividing.
double SubtractiveRandom::Sample() { return Next() * (1.0 / MBIG); }

double SubtractiveRandom::LargeRangeSample() {
  const int magnitude = Next();
  // The second draw only picks the sign. The shift then gives 0 to 2 * MBIG - 2, which divides to
  // less than 1.
  const int value = Next() % 2 == 0 ? -magnitude : magnitude;
  return (value + (MBIG - 1.0)) / (2.0 * MBIG - 1);
}

}  // namespace velmora
