/*
 * Loads the piggy levels from the data file into a map by piggyId, and lets remote rows replace
 * their requirements later.
 */
#include "economy/piggy_bank/piggy_bank_level_data.h"
#include "config/registry/checked_table.h"

#include "config/registry/data_files.h"

namespace velmora {

PiggyBankLevelData::PiggyBankLevelData() {
  for (const auto& level : ReadDataFile<std::vector<PiggyBankLevel>>("piggy_levels.json")) {
    piggyLevels[level.piggyId] = level;
  }
}

TableDeclaration PiggyBankLevelData::Declaration() { return DeclareRows<RemotePiggyBankLevel>(50); }

void PiggyBankLevelData::UpdateFromJson(std::string_view json) {
  for (const auto& row : engine::ParseJson<std::vector<RemotePiggyBankLevel>>(json)) {
    if (const auto level = piggyLevels.find(row.piggyId); level != piggyLevels.end()) {
      // Assigns the base part alone, so the level keeps its pictures, which a remote row does not
      // carry.
      static_cast<RemotePiggyBankLevel&>(level->second) = row;
    }
  }
}

}  // namespace velmora
