#pragma once

#include "core/prelude.h"
#include "puzzle/forward.h"

namespace velmora {

/// Sends a cup into each free place of the tray, one after another, from wherever in the queue they wait. No undo
/// brings these cups back.
Routine CoForceFill(Handle<PackCoffee> pack);

}  // namespace velmora
