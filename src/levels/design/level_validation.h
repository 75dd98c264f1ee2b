#pragma once

#include "levels/layer.h"

// The designers' checks of a level that stands in the scene. Nothing in play calls them.
namespace velmora {

class Level;

namespace Tools {
/// Whether four slots can serve these cups, as far as a search of five seconds can tell; it ignores locks. With
/// `isPlay` it also taps the first few trays, of the solution if it has found one.
Async<bool> SolutionValidation(Handles<Layer> layers, std::vector<ElementColor> coffeeCupColors, bool isPlay);
}  // namespace Tools

/// Logs whether the level's present cup order is solvable.
Routine SolutionValidation(Handle<Level> level);

/// Whether every layer is active and in exactly one group. What is wrong is logged as an error.
bool ValidateLevelLayer(const Level& level);

}  // namespace velmora
