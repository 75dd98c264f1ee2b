#pragma once

namespace velmora {

// The overlays "Loading" and "Tooltip".
void RegisterScreenTemplates();

}  // namespace velmora
