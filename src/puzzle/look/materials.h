#pragma once

#include "core/element_color.h"
#include "core/prelude.h"

namespace velmora {

/// The paint of cups and trays of this colour.
Color Swatch(ElementColor color);
/// "Colors/" and the colour's name: cups, and trays that can be tapped.
Material LitMaterial(ElementColor color);
/// "Colors_Dark/" and the colour's name: covered and locked trays.
Material DarkMaterial(ElementColor color);

}  // namespace velmora
