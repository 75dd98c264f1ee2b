/*
 * Collects the obstacle kinds of a container and its trays by linear search, which keeps them in
 * order of first appearance; empty handles are skipped.
 */
#include "obstacles/element_kinds.h"

#include "puzzle/tray/pack_coffee.h"

namespace velmora {

std::vector<GameElementType> KindsOfContainer(GameElementType own, const Handles<PackCoffee>& packs) {
  std::vector kinds{own};
  for (const auto& pack : packs) {
    if (!pack) continue;
    for (const GameElementType kind : pack->GameElementTypes()) {
      if (std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
    }
  }
  return kinds;
}

}  // namespace velmora
