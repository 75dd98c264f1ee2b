#pragma once

#include <optional>
#include <vector>

#include "level_rules/puzzle.h"

namespace velmora::rules {

/// The taps that win the puzzle, or nothing when there are none or the search gives up. It always gives the same
/// answer.
std::optional<std::vector<int>> Solve(const Puzzle& puzzle);

/// How a number of plays ended.
struct Outcome {
  /// The share of plays won.
  float winRate = 0;
  /// The share of the cups served, on average. It tells hopeless puzzles from nearly solvable ones.
  float progress = 0;
};

/// The measure of difficulty: plays of a player who sees only the belt and the free trays, takes a tray of the colour
/// that is needed soonest, and chooses among those at random.
Outcome PlayNaively(const Puzzle& puzzle, int plays);

/// The taps of one such play, however it ends.
std::vector<int> PlayToTheEnd(const Puzzle& puzzle);

}  // namespace velmora::rules
