#pragma once

#include <fmt/core.h>

#include <string>

namespace velmora {

/// What analytics report about one play of a level. The level fills in its sizes; the counters rise during play.
struct LevelInfo {
  std::string levelName;
  int missionAttempt = 1;
  int totalCups = 0;
  /// Slots at the start.
  int totalTiles = 0;
  int totalColors = 0;
  int totalTrays = 0;
  /// Tray spawners.
  int cupholderMashines = 0;
  int booster_moreTiles = 0;
  int booster_Reorder = 0;
  int booster_Undo = 0;
  int booster_addSlot_coin = 0;
  int booster_addSlot_rv = 0;
  int booster_MagicWand = 0;
  int addSlot_revive_coin = 0;
  int addSlot_revive_rv = 0;
  int revive = 0;
  int totalCups_used = 0;
  int totalTiles_used = 0;
  int totalTrays_used = 0;
  int coinReward = 0;
  int revive_Attemp = 0;
  /// The level's element kinds, separated by commas.
  std::string featureInLevel;
  int seed_id = 0;
  std::string easing;

  std::string boosters() const {
    return fmt::format("{0},{1},{2},{3},{4},{5},{6},{7}", booster_moreTiles, booster_Reorder, booster_Undo,
                       booster_addSlot_coin, booster_addSlot_rv, booster_MagicWand, addSlot_revive_coin,
                       addSlot_revive_rv);
  }
};

}  // namespace velmora
