#pragma once

// What is on the screen. Points are screen pixels, y up.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/canvas/pointer.h"

namespace engine {

// The targets under a point, front first. A mask has bit N set for layer N.
Handles<PointerTarget> UiTargetsAt(Vec2 point, std::uint32_t layerMask = ~(1u << kIgnoreCastLayer));
bool IsOverUi(Vec2 point);
bool IsPointerOverUi();

struct ReachableControl {
  Handle<PointerTarget> target;
  std::string name;  // Its node's.
  std::string text;  // The first that shows on it.
  Vec2 point;        // Where a tap reaches it.
};

// Every control that a tap would reach and work now, back to front.
std::vector<ReachableControl> ReachableControls();
// Every text that is drawn now, back to front and without tags.
std::vector<std::string> VisibleTexts();
// Those of them that spill out of their boxes even at their smallest size.
std::vector<std::string> OverflowingTexts();

}  // namespace engine
