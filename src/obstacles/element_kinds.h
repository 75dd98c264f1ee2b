#pragma once

#include "puzzle/forward.h"
#include "puzzle/game_element.h"

namespace velmora {

/// A container's own kind, then those of its trays, each once.
std::vector<GameElementType> KindsOfContainer(GameElementType own, const Handles<PackCoffee>& packs);

}  // namespace velmora
