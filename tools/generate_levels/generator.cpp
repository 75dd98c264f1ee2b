/*
 * Makes a recipe's levels by trying boards until one passes every test. An attempt grows a board,
 * drafts its obstacles, tunes a painting and looks for seeds, and gives up with an empty list as
 * soon as one step fails. The attempts share one Dice, so each goes on where the last one stopped
 * in the random sequence. A tutorial leaves after the draft, with fixed colours and no tuning.
 */
#include "generate_levels/generator.h"

#include "generate_levels/growth.h"
#include "generate_levels/tuning.h"

namespace velmora::generator {
namespace {

constexpr int kAttempts = 40;
constexpr int kMostTrays = 60;

int SeedOf(const Recipe& recipe) {
  // Unsigned arithmetic may wrap without harm, and the remainder always fits an int. Variant 1
  // with the name "A" gives 1 * 131 + 65 = 196.
  uint32_t hash = recipe.variant;
  for (const char letter : recipe.name) hash = hash * 131 + letter;
  return static_cast<int>(hash % 100'000'000);
}

GeneratedLevel Finish(std::string name, const Easel& easel, const Painting& painting, std::vector<int> normalSeeds) {
  return {.name = std::move(name),
          .record = easel.ToRecord(painting),
          .easySeeds = painting.groups.empty() ? std::vector<int>() : painting.seeds,
          .normalSeeds = normalSeeds,
          .easyRate = WinRate(easel, painting, painting.seeds),
          .normalRate = WinRate(easel, painting, normalSeeds.empty() ? painting.seeds : normalSeeds)};
}

/// One tray of each colour, whose cups come in the order that the hand points at them.
GeneratedLevel Tutorial(const Recipe& recipe, const Draft& draft) {
  using enum ElementColor;
  constexpr std::array kColors = {Red, Yellow, Blue, Green};
  std::vector<std::vector<ElementColor>> colors;
  TutorialGamePlayData tutorial{.IsLockControl = true};
  for (const DraftTray& tray : draft.trays) {
    tutorial.indexTargetForTutorial.push_back(static_cast<int>(colors.size()));
    // Takes the next colour by the number of trays so far; at() throws on a fifth tray.
    colors.emplace_back(tray.piece.places, kColors.at(colors.size()));
  }
  DataLevel record = draft.ToRecord(colors);
  record.noRand = true;
  record.tutorialGamePlay = tutorial;
  for (int layer = 0; layer < std::ssize(record.layers); ++layer) record.groupLayers.push_back({{layer}, 1});
  return {.name = recipe.name, .record = record, .easyRate = 1, .normalRate = 1};
}

/// Empty when this board will not do.
std::vector<GeneratedLevel> Attempt(const Recipe& recipe, const Figure& figure, Dice& dice) {
  const std::optional<Draft> draft = Draft::Of(GrowBoard(figure, recipe, dice), recipe, dice);
  if (!draft || draft->trays.size() > kMostTrays) return {};
  if (recipe.tutorial) return {Tutorial(recipe, *draft)};

  const Easel easel(*draft);
  const std::optional<Painting> painting = Tune(easel, recipe, dice);
  if (!painting) return {};
  const std::vector<int> normalSeeds = recipe.fixed ? std::vector<int>() : FindHarderSeeds(easel, *painting);
  if (!recipe.fixed && normalSeeds.empty()) return {};
  std::vector levels{Finish(recipe.name, easel, *painting, normalSeeds)};
  // The normal seeds must not be won more often than the easy ones.
  if (levels[0].normalRate > levels[0].easyRate) return {};
  if (!recipe.IsHard()) return levels;

  const std::optional<Painting> easier = TuneEasyVariant(easel, *painting, dice);
  if (!easier) return {};
  // Replaces the first letter, so "L12" is eased as "E12". It has to come last, as WriteTables
  // takes the easy level's name from the end of the batch.
  levels.push_back(Finish("E" + recipe.name.substr(1), easel, *easier, easier->seeds));
  // The player is not told that the level has been eased.
  for (GeneratedLevel& level : levels) level.record.hard = true;
  return levels;
}

}  // namespace

std::vector<GeneratedLevel> Generate(const Recipe& recipe, const Figures& figures) {
  const auto figure = figures.find(recipe.figure);
  if (figure == figures.end()) throw std::runtime_error(recipe.name + ": there is no figure " + recipe.figure);
  // Made once, outside the loop: seeding anew for each attempt would only repeat the same failed
  // board.
  Dice dice(SeedOf(recipe));
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::vector<GeneratedLevel> levels = Attempt(recipe, figure->second, dice);
    if (!levels.empty()) return levels;
  }
  throw std::runtime_error(recipe.name + ": no board meets the recipe; ease it, or try another variant");
}

}  // namespace velmora::generator
