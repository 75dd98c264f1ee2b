// Makes the levels, the level list and the seed table from the recipes, and the daily challenge's levels from theirs,
// and prints how hard each level came out.

#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <future>
#include <thread>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/host/files.h"
#include "generate_levels/generator.h"
#include "levels/design/level_statistics.h"
#include "levels/level_json.h"

namespace velmora::generator {
namespace {

using Batch = std::vector<GeneratedLevel>;

/// One batch for each recipe. Throws for the first recipe that cannot be met.
std::vector<Batch> GenerateAll(const std::vector<Recipe>& recipes, const Figures& figures, int jobs) {
  std::vector<Batch> batches(recipes.size());
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> workers;
  for (int job = 0; job < jobs; ++job) {
    workers.push_back(std::async(std::launch::async, [&] {
      for (size_t index = next++; index < recipes.size(); index = next++)
        batches[index] = Generate(recipes[index], figures);
    }));
  }
  for (std::future<void>& worker : workers) worker.get();
  return batches;
}

void WriteLevel(const GeneratedLevel& level, const Files::Path& assets) {
  // A line for each tray keeps the history of a file readable.
  const std::string text = ReplaceAll(LevelToJson(level.record), R"({"packId")", "\n{\"packId\"");
  Files::Write(assets / "levels" / (level.name + ".json"), text + '\n');
}

void WriteTables(const std::vector<Recipe>& recipes, const std::vector<Batch>& batches, const Files::Path& assets) {
  std::vector<std::string> names;
  std::vector<std::string> bonusNames;
  for (const Recipe& recipe : recipes) {
    names.push_back(recipe.name);
    if (recipe.bonus) bonusNames.push_back(recipe.name);
  }
  // The list of hard levels stays empty, so that each file's own flag counts.
  const Json funnel = Json::Object({{"levels", Json::Array({Join(names, ",")})},
                                    {"hard_levels", Json::Array()},
                                    {"bonus_levels", Json::Array({Join(bonusNames, ",")})}});
  Files::Write(assets / "data/levelFunnel/levelFunnel.json", funnel.Dump() + '\n');

  std::string rows = "id,easyLevelNames,normalSeeds,easySeeds\n";
  for (const Batch& batch : batches) {
    for (const GeneratedLevel& level : batch) {
      if (level.easySeeds.empty()) continue;
      rows += fmt::format("{},{},\"{}\",\"{}\"\n", level.name, &level == &batch.back() ? "" : batch.back().name,
                          fmt::join(level.normalSeeds, ","), fmt::join(level.easySeeds, ","));
    }
  }
  Files::Write(assets / "data/levelsDatabase.csv", rows);
}

void Print(const GeneratedLevel& level, const Recipe& recipe) {
  const DataLevelJson row = Tools::GetDataLevel(level.record, level.name, 0);
  fmt::print("{:5} {:11} {:2} trays {:3} cups {} layers {} colours  won: {:3.0f}% easy {:3.0f}% normal  {}\n",
             level.name, recipe.figure, row.TotalCoffeeTrays, row.TotalCoffeeCups, level.record.layers.size(),
             row.ColorsAmount, 100 * level.easyRate, 100 * level.normalRate, row.Obtacles);
}

std::vector<Batch> WriteLevels(const Files::Path& assets, const std::vector<Recipe>& recipes, int jobs) {
  const std::vector<Batch> batches = GenerateAll(recipes, ReadFigures(assets / "levels/figures.txt"), jobs);
  for (size_t index = 0; index < recipes.size(); ++index) {
    for (const GeneratedLevel& level : batches[index]) {
      WriteLevel(level, assets);
      Print(level, recipes[index]);
    }
  }
  return batches;
}

/// The daily challenge's levels are played by name, not by number, so they stay out of the level list and get no
/// seeds: each must come in one order.
void WriteChallengeLevels(const Files::Path& assets, int jobs) {
  const std::vector<Recipe> recipes = ReadRecipes(assets / "levels/challenge_recipes.txt");
  for (const Recipe& recipe : recipes) {
    if (!recipe.fixed) throw std::runtime_error(recipe.name + ": a challenge level needs its cups in one order");
  }
  WriteLevels(assets, recipes, jobs);
}

void Run(const Files::Path& assets, int jobs, bool challengeOnly) {
  if (!challengeOnly) {
    const std::vector<Recipe> recipes = ReadRecipes(assets / "levels/recipes.txt");
    WriteTables(recipes, WriteLevels(assets, recipes, jobs), assets);
  }
  WriteChallengeLevels(assets, jobs);
}

}  // namespace
}  // namespace velmora::generator

int main(int argc, char** argv) {
  CLI::App app("Makes Velmora's levels from levels/recipes.txt and levels/figures.txt of an assets folder.");
  std::string assets = "assets";
  int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
  app.add_option("assets", assets, "The source tree's assets folder")->check(CLI::ExistingDirectory);
  bool challengeOnly = false;
  app.add_option("-j,--jobs", jobs, "Levels made at a time")->check(CLI::PositiveNumber);
  app.add_flag("--challenge-only", challengeOnly, "Makes only the daily challenge's levels");
  CLI11_PARSE(app, argc, argv);
  try {
    velmora::generator::Run(assets, jobs, challengeOnly);
  } catch (const std::exception& error) {
    engine::Log::LastWords("velmora-generate-levels", error.what());
    return 1;
  }
}
