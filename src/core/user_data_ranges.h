#pragma once

#include "engine/base/limits.h"

namespace velmora {

/// The range of a number that the player record keeps, and how the start sets right one found outside it: to the
/// nearest value that holds, or to its default where the nearest would mean something else (another avatar, another
/// table's row). Each number of the record declares one beside its field.
struct RecordRange {
  engine::Limits limits;
  bool toDefault = false;

  /// The same range, set right to the member's default.
  constexpr RecordRange OrDefault() const { return {limits, true}; }
};

/// The ranges that the record's declarations are made of.
namespace record_ranges {

/// Far above what any career reaches, for a number that need not reach the most of 32 bits, and low enough that a sum
/// or a difference of two such still fits.
inline constexpr int64_t kMost = 1'000'000'000;

/// A count, a balance or a score: 0 and up. What adds to one saturates at the most of 32 bits, where a balance at its
/// largest stays.
constexpr RecordRange Count() { return {engine::Limits::Count()}; }
/// A count that goes up by one at a time, as a run's number, a statistic or seconds played, and stops short of the most
/// of 32 bits, where one more would overflow.
constexpr RecordRange Tally() { return {engine::Limits::UpTo(kMost)}; }
/// A count or a number of seconds that the feature never takes above `most`.
constexpr RecordRange UpTo(int64_t most) { return {engine::Limits::UpTo(most)}; }
constexpr RecordRange Between(int64_t least, int64_t most) { return {engine::Limits::Between(least, most)}; }
/// An index, or -1 for none.
constexpr RecordRange IndexOrNone() { return Between(-1, std::numeric_limits<int32_t>::max()); }
/// The seconds left of an event's run, which fall below 0 once it has ended and a countdown or the calendar has
/// seen it.
constexpr RecordRange RunSecondsLeft() { return Between(-kMost, 366 * 24 * 60 * 60); }
/// A level number, from the first.
constexpr RecordRange Level() { return Between(1, std::numeric_limits<int32_t>::max()); }
/// A number whose every 32-bit value the game takes: one that it only writes, or one that it reads whatever it holds.
constexpr RecordRange AnyInt() { return {engine::Limits::AnyInt()}; }

}  // namespace record_ranges
}  // namespace velmora
