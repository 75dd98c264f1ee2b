#pragma once

#include "core/prelude.h"

/// Changes to a live rectangle that Node does not offer in one call, and scrolling a vertical list to an item.
namespace velmora::RectTransformExtensions {

/// No offset, no rotation, scale 1.
void ResetTransform(Node& node);
/// Anchors, pivot and position all at the parent's middle.
void SetCenter(Node& node);
/// These two keep the anchors, stretched or not.
void SetWidth(Node& node, float width);
void SetHeight(Node& node, float height);
/// Moves the bottom edge to this distance above its anchor; the top edge stays.
void SetBottom(Node& node, float bottom);

// A list that fits its view stays where it is.

/// Glides if both `delay` and `time` are above 0, and jumps otherwise.
void ScrollToCenter(ScrollView& view, const Node& target, float delay = 0, float time = 0);
/// The same at an even pace, leaving the target `customOffset` above the middle.
void ScrollToCustomCenter(ScrollView& view, const Node& target, float customOffset, float delay, float time);
/// Jumps so that the view's bottom edge is `customOffset` above a target that is anchored to the content's bottom.
void ScrollDirectly(ScrollView& view, const Node& target, float customOffset);

}  // namespace velmora::RectTransformExtensions
