#pragma once

#include "levels/level_data.h"

// Small level records for tests.
namespace velmora::samples {

inline LocalTransformData At(float x, float y, float z) { return {Vec3(x, y, z), kNoRotation, kOne}; }

/// A plain four-place tray.
inline PackCoffeeData Tray(ElementColor color, float x = 0, float z = 0) {
  return {.trans = At(x, 0, z), .packType = PackType::fourSlots, .colors = std::vector(4, color)};
}

/// The layers are given from the top down, each a group of its own.
inline DataLevel LevelOf(const std::vector<std::vector<PackCoffeeData>>& layers) {
  DataLevel level{.allTrans = At(0, 0, -22.7f)};
  for (int index = 0; const std::vector<PackCoffeeData>& trays : layers) {
    level.groupLayers.push_back({{index++}, 1});
    level.layers.push_back({.trans = At(0, 0.7f * static_cast<float>(std::ssize(layers) - index), 0), .packs = trays});
  }
  return level;
}

inline void Rope(PackCoffeeData& first, PackCoffeeData& second) {
  first.packId = second.packLink = "a";
  second.packId = first.packLink = "b";
  first.ropeHookTrans = second.ropeHookTrans = At(0, 0.45f, 0);
}

inline PackGlueData Glue(ElementColor first, ElementColor second, float x = 0) {
  return {.colors = {std::vector(4, first), std::vector(4, second)}, .trans = At(x, 0, 0)};
}

/// Its exit is at z 0.
inline SpawnTrayData Spawner(std::vector<PackCoffeeData> trays, float x = 0) {
  return {
      .packs = std::move(trays),
      .trans = At(x, 0, -2.05f),
      .targetSpawnTray = {.targetSpawn = At(0, 0, 2.05f), .boxCenter = {0, 0.225f, 0}, .boxSize = {2.5f, 0.45f, 2.5f}}};
}

/// "GRY" is green, red, yellow.
inline std::vector<ElementColor> Colors(std::string_view letters) {
  std::vector<ElementColor> colors;
  for (const char letter : letters)
    colors.push_back(static_cast<ElementColor>(std::string_view("GYLPUCRBE").find(letter)));
  return colors;
}

}  // namespace velmora::samples
