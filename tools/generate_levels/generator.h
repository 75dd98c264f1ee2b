#pragma once

#include "generate_levels/figure.h"
#include "generate_levels/recipe.h"

namespace velmora::generator {

/// A finished level, with the share of plays that the naive player wins.
struct GeneratedLevel {
  std::string name;
  DataLevel record;
  /// Both are empty for a fixed order.
  std::vector<int> easySeeds;
  std::vector<int> normalSeeds;
  float easyRate = 0;
  float normalRate = 0;
};

/// The recipe's level, followed by its easy variant if it is a hard one. The same recipe always gives the same levels.
/// Throws when no board of its figure can be made to meet it.
std::vector<GeneratedLevel> Generate(const Recipe& recipe, const Figures& figures);

}  // namespace velmora::generator
