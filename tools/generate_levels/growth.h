#pragma once

#include "generate_levels/dice.h"
#include "generate_levels/figure.h"
#include "generate_levels/recipe.h"

namespace velmora::generator {

/// Piles layers onto a figure until it has about the recipe's trays and layers. Each layer is laid in one manner
/// (bridging the trays below like bricks, crossing them, or turned on them) and keeps the figure's symmetry.
Board GrowBoard(const Figure& figure, const Recipe& recipe, Dice& dice);

}  // namespace velmora::generator
