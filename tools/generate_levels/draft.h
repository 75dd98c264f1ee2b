#pragma once

#include "generate_levels/board.h"
#include "generate_levels/dice.h"
#include "generate_levels/recipe.h"

namespace velmora::generator {

/// One tray of a level in the making.
struct DraftTray {
  /// What it is, or is part of, or waits in.
  Piece piece;
  rules::Footprint footprint;
  /// The index of its layer in the level's file, which lists the top first.
  int layerId = 0;
  float visibleShare = 0;
  /// Its kind and its obstacles.
  PackCoffeeData data;
  /// The other tray of its rope or glue.
  int partner = -1;
};

/// A board with its obstacles, but no colours yet. The trays are in the order in which the game creates them.
struct Draft {
  Board board;
  std::vector<DraftTray> trays;

  /// Nothing when the board has no room for the recipe's obstacles.
  static std::optional<Draft> Of(const Board& board, const Recipe& recipe, Dice& dice);

  /// Without colours or cups.
  rules::Puzzle ToPuzzle() const;
  /// The board's part of a level file, given the colours of each tray's places.
  DataLevel ToRecord(const std::vector<std::vector<ElementColor>>& colors) const;
};

/// Puts the recipe's obstacles on the trays, each with its mirror images where it can. False when some find no room.
bool AddObstacles(Draft& draft, const Recipe& recipe, Dice& dice);

}  // namespace velmora::generator
