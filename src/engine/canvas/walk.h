#pragma once

// The one walk over the interface that drawing, hit tests and listings share, so that they cannot disagree.

#include <functional>

#include "engine/scene/node.h"

namespace engine {

// What the groups and masks on the way down make of a node.
struct Surroundings {
  // In screen pixels: the view, narrowed by the masks above.
  Rect clip;
  float alpha = 1;
  float grey = 0;
  bool catchesPointer = true;
};

using CanvasVisitor = std::function<void(Component&, const Surroundings&)>;

// Visits the running components of all canvases back to front, leaving out branches that are scaled to nothing or
// masked away. The visitor must not change the tree.
void WalkCanvases(const CanvasVisitor& visit);

}  // namespace engine
