/*
 * Sums up a level in one row of obstacle kinds, colours, tray sizes and totals. The overload for a
 * file name reads the shipped level and hands it to the other one.
 */
#include "levels/design/level_statistics.h"

#include <fmt/ranges.h>

#include "engine/base/strings.h"
#include "levels/level_files.h"

namespace velmora::Tools {
namespace {

/// What sits on a glued tray is not listed.
std::string ObstaclesOf(DataLevel level) {
  bool hasSpawner = false;
  bool hasGlue = false;
  for (LayerData& layer : level.layers) {
    hasSpawner |= !layer.spawnTrayDatas.empty();
    // Takes the glued pairs out of this copy, so that AllTrays below leaves out their trays; the
    // caller's level is untouched. `|=` evaluates its right side each time, so every layer is
    // emptied, where `||` would stop after the first find.
    hasGlue |= !std::exchange(layer.packGlueDatas, {}).empty();
  }
  const std::vector<PackCoffeeData> trays = level.AllTrays();
  const auto anyTray = [&trays](auto holds) { return std::ranges::any_of(trays, holds); };
  // The order here is the order in the text: a level with ice and ropes gives "Rope Tray,Ice
  // Tray".
  const std::pair<const char*, bool> kinds[] = {
      {"Tray Spawner", hasSpawner},
      {"Mystery Tray", anyTray(&PackCoffeeData::mysBox)},
      {"Multicolor Tray", std::ranges::any_of(trays, IsTwoColored, &PackCoffeeData::packType)},
      {"Sticking Tray", hasGlue},
      {"Rope Tray", anyTray(&PackCoffeeData::IsRoped)},
      {"Ice Tray", anyTray(&PackCoffeeData::iceBlock)},
      {"Express Delivery", anyTray(&PackCoffeeData::isED)},
  };
  std::vector<std::string> present;
  for (const auto& [name, isPresent] : kinds) {
    if (isPresent) present.emplace_back(name);
  }
  return present.empty() ? "None" : Join(present, ",");
}

}  // namespace

DataLevelJson GetDataLevel(const DataLevel& level, const std::string& name, int index) {
  DataLevelJson row{.levelId = index + 1,
                    .IntroOrTutorial = level.tutorialGamePlay ? "Tutorial" : "",
                    .HardLevel = level.hard ? "X" : "",
                    .Obtacles = ObstaclesOf(level),
                    .levelName = name};
  std::set<ElementColor> colors;
  std::set<int> sizes;
  // Works on the full level, so glued trays count here. The sets drop duplicates and keep sizes
  // ascending: trays of 6, 4 and 6 places give "4-6", 16 cups and 3 trays.
  for (const PackCoffeeData& tray : level.AllTrays()) {
    colors.insert(tray.colors.begin(), tray.colors.end());
    sizes.insert(PlaceCount(tray.packType));
    row.TotalCoffeeCups += PlaceCount(tray.packType);
    ++row.TotalCoffeeTrays;
  }
  row.ColorsAmount = static_cast<int>(colors.size());
  row.TraySizes = fmt::format("{}", fmt::join(sizes, "-"));
  return row;
}

DataLevelJson GetDataLevel(const std::string& fileName, int index) {
  const std::optional<DataLevel> level = ReadShippedLevel(fileName);
  return level ? GetDataLevel(*level, fileName, index) : DataLevelJson{};
}

}  // namespace velmora::Tools
