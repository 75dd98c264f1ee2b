#pragma once

namespace velmora {

/// Each map, "Maps/" and its name, with its parts being built and finished, and the flying token.
void RegisterMapsTemplates();

}  // namespace velmora
