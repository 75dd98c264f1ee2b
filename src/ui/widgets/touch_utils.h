#pragma once

#include "core/prelude.h"
#include "engine/render/camera.h"

// Reads gestures. Points are screen pixels.
namespace velmora::TouchUtils {

enum class FingerBehavior { Tap, Swipe, Hold, Drag };

// `dpi` is the screen's, or 0 when that is not known.
FingerBehavior GetFingerBehavior(Vec2 startPoint, Vec2 endPoint, float touchDuration, float dpi = 0);
// Rolls a node like a ball under the finger.
void RotateByDragging(Node& node, Vec2 from, Vec2 to, const Camera& camera);

}  // namespace velmora::TouchUtils
