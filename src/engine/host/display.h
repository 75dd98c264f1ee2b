#pragma once

#include "engine/base/math.h"

// The view that the game draws into: the window less its letterbox, or the driver's imagined one.
namespace engine::Display {

// In pixels.
Vec2 Size();
void SetSize(Vec2 pixels);
// Width over height.
inline float Aspect() { return Size().x / Size().y; }

}  // namespace engine::Display
