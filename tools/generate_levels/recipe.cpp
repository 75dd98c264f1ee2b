/*
 * Parses a table of level recipes, one per line: six required values in a fixed order, then
 * optional extras in any order. Each recipe is checked as soon as its line is read, so a bad one
 * ends the whole reading with an exception.
 */
#include "generate_levels/recipe.h"

#include <map>

#include "engine/base/strings.h"
#include "generate_levels/table_file.h"
#include "levels/level_data.h"

namespace velmora::generator {
namespace {

/// "ice=3", or "bonus" for "bonus=1".
void ReadExtra(Recipe& recipe, const std::string& word) {
  // Maps each word to the field it sets, so a new extra needs an entry here as well as a field in
  // Recipe.
  static const std::map<std::string, int Recipe::*> kExtras = {
      {"mystery", &Recipe::mystery}, {"duo", &Recipe::duo},           {"ice", &Recipe::ice},
      {"glue", &Recipe::glue},       {"rope", &Recipe::rope},         {"lock", &Recipe::lock},
      {"express", &Recipe::express}, {"stock", &Recipe::stock},       {"fixed", &Recipe::fixed},
      {"bonus", &Recipe::bonus},     {"tutorial", &Recipe::tutorial}, {"intro", &Recipe::intro},
      {"variant", &Recipe::variant}};
  const std::vector<std::string> parts = Split(word, '=');
  // A bare word counts as 1, and text that is no number leaves the value empty, which the next
  // line rejects.
  const std::optional<int> value = parts.size() == 1 ? 1 : ParseNumber<int>(parts[1]);
  if (!kExtras.contains(parts[0]) || !value) throw std::runtime_error("no such extra: " + word);
  recipe.*kExtras.at(parts[0]) = *value;
}

void Check(const Recipe& recipe) {
  const auto require = [](bool holds, const char* problem) {
    if (!holds) throw std::runtime_error(problem);
  };
  require(!recipe.name.starts_with('E'), "names that begin with E are for the easy variants");
  require(recipe.colors >= 2 && recipe.colors <= std::ssize(kCupColors), "a level has 2 to 8 colours");
  require(recipe.lock <= kKeyLockTypeCount, "there is one lock of each metal at most");
  require(recipe.express <= 1, "a level has one countdown");
  require(!recipe.fixed || (!recipe.express && !recipe.IsHard()), "express and hard levels need shuffled cups");
}

}  // namespace

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file) {
  std::vector<Recipe> recipes;
  ReadTable(file, [&](Words& words) {
    // Braces evaluate their initialisers from left to right, so the words are taken in the order
    // of the fields. The win rate is written in percent: 85 becomes 0.85.
    Recipe recipe{.name = words.Next(),
                  .figure = words.Next(),
                  .trays = words.Next<int>(),
                  .layers = words.Next<int>(),
                  .colors = words.Next<int>(),
                  .winRate = words.Next<float>() / 100};
    while (!words.AtEnd()) ReadExtra(recipe, words.Next());
    Check(recipe);
    recipes.push_back(std::move(recipe));
  });
  return recipes;
}

}  // namespace velmora::generator
