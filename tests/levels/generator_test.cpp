/*
 * Checks the level generator against the levels kept in the assets folder. Recipes and figures are
 * read from there, a few levels are generated again and compared with their stored files, and one
 * test drops trays on a bare board to see when it takes, stacks or refuses them. The last test
 * goes through the stored file of each recipe and checks its layers and tray positions without
 * generating anything.
 */
#include "generate_levels/generator.h"

#include <gmock/gmock.h>

#include "engine/host/files.h"
#include "levels/level_json.h"

namespace velmora::generator {
namespace {

const Files::Path kFolder = Files::Path(VELMORA_SOURCE_DIR) / "assets/levels";

DataLevel Shipped(const std::string& name) { return ParseLevel(Files::Read(kFolder / (name + ".json")).value()); }

// Fails when the rules, the measures or the generator have changed and the levels have not been made anew.
TEST(Generator, MakesTheShippedLevelsAgain) {
  const std::vector<Recipe> recipes = ReadRecipes(kFolder / "recipes.txt");
  const Figures figures = ReadFigures(kFolder / "figures.txt");
  for (const int number : {1, 4, 13, 38}) {
    // Recipes count from one and the list from zero, so 38 is at index 37.
    const Recipe& recipe = recipes.at(number - 1);
    const GeneratedLevel level = Generate(recipe, figures).front();
    EXPECT_EQ(LevelToJson(level.record), LevelToJson(Shipped(recipe.name))) << recipe.name;
    EXPECT_NEAR(level.easyRate, recipe.winRate, 0.08f) << recipe.name;
  }
}

TEST(Generator, ABoardRefusesAnOverlapThatCouldBeMisjudged) {
  const auto dropBeside = [](float x) -> std::optional<int> {
    Board board;
    board.Drop({}, Symmetry::none);
    // A tray on an exit is never nudged.
    if (!board.Drop({.at = {x, 0}, .isOnExit = true}, Symmetry::none)) return std::nullopt;
    return board.Pieces().back().layer;
  };
  // At 2.7 the trays share layer 0, at 1.9 the second goes to layer 1, and 2.3 lies between the
  // two and is refused.
  EXPECT_EQ(dropBeside(2.7f), 0);
  EXPECT_EQ(dropBeside(2.3f), std::nullopt);
  EXPECT_EQ(dropBeside(1.9f), 1);
  EXPECT_EQ(dropBeside(30), std::nullopt) << "It would not fit the table.";
}

TEST(ShippedLevels, KeepTheirTraysApartAndDealEachLayerOnce) {
  const std::vector<Recipe> recipes = ReadRecipes(kFolder / "recipes.txt");
  EXPECT_GE(recipes.size(), 200u);
  for (const Recipe& recipe : recipes) {
    SCOPED_TRACE(recipe.name);
    const DataLevel level = Shipped(recipe.name);
    EXPECT_EQ(level.hard, recipe.IsHard());
    std::vector<int> dealt;
    for (const GroupLayerData& group : level.groupLayers) std::ranges::copy(group.idLayers, std::back_inserter(dealt));
    for (int index = 0; const LayerData& layer : level.layers) {
      // Without a white list each layer must be named by one group, once; with one, no group may
      // name it. The macro evaluates index++ once, so it steps once per layer.
      EXPECT_EQ(std::ranges::count(dealt, index++), level.whiteList.empty() ? 1 : 0);
      std::vector<rules::Footprint> laid;
      for (const PackCoffeeData& tray : layer.packs) {
        const Vec2 size(geometry::kTrayWidth, geometry::TrayLength(PlaceCount(tray.packType)));
        const auto footprint = rules::Footprint::Of(tray.trans->LocalPosition(), tray.trans->LocalRotation(), size);
        // Comparing with the trays laid before covers each pair of the layer once. Trays that just
        // touch, at 0, fail too.
        for (const rules::Footprint& other : laid) EXPECT_LT(rules::Penetration(footprint, other), 0);
        laid.push_back(footprint);
      }
    }
  }
}

}  // namespace
}  // namespace velmora::generator
