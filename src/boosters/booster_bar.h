#pragma once

#include "core/prelude.h"

namespace velmora {

inline constexpr float kBoosterBarHeight = 190;

/// Adds the shelf along the bottom of `ui` with its `Booster` buttons, in the order add slot, sort, undo, magic wand.
/// The row closes up when one of them is destroyed.
Node& BuildBoosterBar(Node& ui);

}  // namespace velmora
