#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace engine {

/// The range that a number read from outside (a remote table or value, a saved record) must keep for the game to take
/// it without harm: a count or a price is at least 0, a count that sizes a list or a loop stays under a cap that the
/// shipped data fits with room to spare. Whatever reads from outside declares one for each number that it takes, and
/// refuses or sets right what falls outside, so that no number enters unchecked.
///
///   constexpr Limits kBotGroups = Limits::UpTo(64);
///   if (!kBotGroups.Holds(count)) throw JsonShapeError(kBotGroups.Describe(count));
struct Limits {
  int64_t least = 0;
  int64_t most = std::numeric_limits<int32_t>::max();

  /// A count or a price: 0 and up.
  static constexpr Limits Count() { return {}; }
  /// A count from 0 to `cap`.
  static constexpr Limits UpTo(int64_t cap) { return {0, cap}; }
  static constexpr Limits Between(int64_t least, int64_t most) { return {least, most}; }
  /// A share from 0 to 100, whose cap is the whole and no guess.
  static constexpr Limits Percent() { return {0, 100}; }
  /// Any value of a 32-bit integer: for a number whose every value the game can take.
  static constexpr Limits AnyInt() {
    return {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
  }

  constexpr bool Holds(int64_t value) const { return value >= least && value <= most; }
  /// The nearest value that holds.
  constexpr int64_t Nearest(int64_t value) const { return value < least ? least : value > most ? most : value; }

  /// "-5 is below its least, 0", "2147483647 is above its most, 64": for a message that names the place.
  std::string Describe(int64_t value) const;

  friend constexpr bool operator==(const Limits&, const Limits&) = default;
};

}  // namespace engine
