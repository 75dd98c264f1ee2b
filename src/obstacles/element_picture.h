#pragma once

#include "puzzle/game_element.h"

namespace velmora {

/// The room that an explanatory picture takes, in canvas units.
inline constexpr Vec2 kExplanationSize{460, 320};

/// Adds a looping picture that shows how this kind of obstacle works, in the middle of `parent`.
Node& BuildElementPicture(Node& parent, GameElementType type);

}  // namespace velmora
