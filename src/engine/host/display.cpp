/*
 * Holds the view's size, at least 1 by 1 pixel, so that Aspect has no zero to divide by.
 */
#include "engine/host/display.h"

namespace engine::Display {
namespace {
Vec2 g_Size{720, 1600};
}

Vec2 Size() { return g_Size; }
void SetSize(Vec2 pixels) { g_Size = glm::max(pixels, Vec2(1)); }

}  // namespace engine::Display
