#pragma once

#include "level_rules/puzzle.h"
#include "puzzle/forward.h"

namespace velmora::rules {

/// The level in the scene, as a puzzle.
struct RunningLevel {
  /// No tray or cup may be under way.
  static RunningLevel Read(const GameController& game);

  Puzzle puzzle;
  /// The scene's tray for each of the puzzle's.
  Handles<PackCoffee> packs;
};

}  // namespace velmora::rules
