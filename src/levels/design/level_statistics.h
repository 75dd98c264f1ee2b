#pragma once

#include "levels/level_data.h"

namespace velmora {

/// A level's row in the designers' overview.
struct DataLevelJson {
  int levelId = 0;
  std::string IntroOrTutorial;
  std::string HardLevel;
  int ColorsAmount = 0;
  /// Such as "4-6-8".
  std::string TraySizes;
  int TotalCoffeeCups = 0;
  int TotalCoffeeTrays = 0;
  std::string Obtacles;
  std::string levelName;
  STORED_FIELDS(levelId, IntroOrTutorial, HardLevel, ColorsAmount, TraySizes, TotalCoffeeCups, TotalCoffeeTrays,
                Obtacles, levelName)
};

namespace Tools {

/// `index` is the level's place in the overview, from 0.
DataLevelJson GetDataLevel(const DataLevel& level, const std::string& name, int index);
/// The same for a shipped file; an empty row when that cannot be read.
DataLevelJson GetDataLevel(const std::string& fileName, int index);

}  // namespace Tools
}  // namespace velmora
