#pragma once

#include <vector>

#include "core/subtractive_random.h"

namespace velmora::generator {

/// The generator's random choices. One seed gives one sequence on every machine.
class Dice {
 public:
  explicit Dice(int seed) : m_Random(seed) {}

  /// Both bounds can come up.
  int Roll(int lowest, int highest) { return m_Random.Next(lowest, highest + 1); }
  float Share() { return static_cast<float>(m_Random.NextDouble()); }
  bool Chance(float share) { return Share() < share; }

  template <class List>
  auto& Pick(List& list) {
    return list[m_Random.Next(static_cast<int>(std::size(list)))];
  }

  template <class T>
  std::vector<T> Shuffled(std::vector<T> list) {
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) std::swap(list[last], list[Roll(0, last)]);
    return list;
  }

 private:
  SubtractiveRandom m_Random;
};

}  // namespace velmora::generator
