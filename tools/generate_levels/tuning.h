#pragma once

#include "generate_levels/painting.h"

namespace velmora::generator {

/// The share of plays with these seeds that the naive player wins. A seed that leaves too little time for an express
/// delivery counts as lost.
float WinRate(const Easel& easel, const Painting& painting, const std::vector<int>& seeds);

/// Searches for colours, groups and seeds with which the naive player wins as often as the recipe asks.
std::optional<Painting> Tune(const Easel& easel, const Recipe& recipe, Dice& dice);

/// An easier painting of the same board, for the same seeds.
std::optional<Painting> TuneEasyVariant(const Easel& easel, const Painting& hard, Dice& dice);

/// Other seeds that are harder than the painting's own, where there are any, and still winnable.
std::vector<int> FindHarderSeeds(const Easel& easel, const Painting& painting);

}  // namespace velmora::generator
