#pragma once

// Small motions and glitter. Box has the decorations that stay: rays, glow, sparkles and confetti.

#include "core/prelude.h"

namespace velmora::kit {

// Endless motions around the node's present pose, for as long as it is active. Each owns the property that it moves,
// and returns the component to switch it off with.
Component& Pulse(NodeRef node, float growth = 0.06f, float period = 1.3f);
Component& Bob(NodeRef node, float height = 8, float period = 2.4f);
Component& Sway(NodeRef node, float degrees = 4, float period = 2.8f);
Component& Spin(NodeRef node, float degreesPerSecond = -18);

// Grows from nothing with an overshoot, each time the node is shown.
void PopIn(NodeRef node, float delay = 0);

// A flash, a ring and a scatter of stars at the middle of `parent`. It removes itself.
Node& Burst(Node& parent, float size = 160);

}  // namespace velmora::kit
