#pragma once

#include "core/prelude.h"

namespace velmora {

/// Clouds that drift far behind the map, laid out for a camera in this pose. The sky's colour is the camera's.
void BuildSky(Node& root, const Node& camera);

}  // namespace velmora
