#pragma once

#include "core/prelude.h"
#include "puzzle/forward.h"

namespace velmora {

/// The colours of one theme's café, from the back wall to the player's edge of the table.
struct CafePalette {
  Color wall, wallStripe, counter, bar, slot, barEdge, table, mat, machine;
};

const CafePalette& PaletteOf(TypeTheme theme);

}  // namespace velmora
