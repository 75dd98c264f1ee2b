#pragma once

#include "core/prelude.h"

/// The belt's course: from its front in the middle, right, back across and over again into the machine.
namespace velmora::belt {

inline constexpr float kHeight = 0.3f;
inline constexpr float kSpacing = 1.85f;

/// The middle of the belt, this far back from its front point; it runs straight on beyond both ends.
Vec3 Along(float distance);
/// The point of this index. Items that have none wait on the last, inside the machine.
Vec3 Point(int index);

}  // namespace velmora::belt
