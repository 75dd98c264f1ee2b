#pragma once

#include <array>
#include <cstdint>

namespace velmora {

/// Knuth's subtractive generator. A level's seed fixes its cup order through this, so its output must never change.
class SubtractiveRandom {
 public:
  /// Seeded from the engine's random source.
  SubtractiveRandom();
  explicit SubtractiveRandom(int seed);

  /// 0 up to, not including, 2^31 - 1.
  int Next();
  /// 0 up to, not including, `maxValue`. Throws std::invalid_argument for a negative bound.
  int Next(int maxValue);
  /// `minValue` up to, not including, `maxValue`. Throws std::invalid_argument if they are the wrong way round.
  int Next(int minValue, int maxValue);
  /// 0 up to, not including, 1.
  double Sample();
  double NextDouble() { return Sample(); }

 private:
  static constexpr int kLag = 55;

  double LargeRangeSample();

  std::array<int32_t, kLag + 1> m_Table{};  // Counted from 1.
  int m_Next = 0;
  int m_Lagging = 21;
};

}  // namespace velmora
