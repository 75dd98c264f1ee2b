#pragma once

#include <atomic>
#include <optional>
#include <vector>

#include "core/element_color.h"

namespace velmora {

/// A board as the designers' solvability check sees it. It is a plain copy, so that a worker thread can search it.
/// Locks are not part of it.
struct SearchBoard {
  struct Tray {
    std::vector<ElementColor> colors;
    /// The trays that lie under this one.
    std::vector<int> packBottom = {};
    /// The moves that it must spend uncovered before it can be tapped.
    int iceBreak = 0;
    /// The tray that is glued or roped to it.
    std::optional<int> partner = {};
    bool isRoped = false;
  };

  std::vector<Tray> trays;
  /// For each spawner, its trays in the order they come out, after any that blocks its exit.
  std::vector<std::vector<int>> trayStacks = {};
  std::vector<ElementColor> coffeeCup;

  /// Whether the trays have a place for every cup.
  bool IsFeasible() const;
};

/// An order of all trays in which four slots serve every cup. The search is exponential: it gives up once `stop` is
/// set.
std::optional<std::vector<int>> FindSolution(const SearchBoard& board, const std::atomic<bool>& stop);

}  // namespace velmora
