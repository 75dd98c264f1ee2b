#pragma once

#include "core/prelude.h"
#include "puzzle/forward.h"

namespace velmora {

/// Makes `root` the `Theme` of this kind: the wall, the counter with its belt and machine, the slot bar and the table.
void BuildCafe(Node& root, TypeTheme type);

}  // namespace velmora
