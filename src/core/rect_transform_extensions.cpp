/*
 * Works on a node's anchored rectangle and on the position of a scroll view. The two centring
 * scrolls share ScrollTo, which lets the view work out the end position, while ScrollDirectly
 * derives it from the target's anchored position and the range.
 */
#include "core/rect_transform_extensions.h"

namespace velmora::RectTransformExtensions {
namespace {

void ScrollTo(ScrollView& view, const Node& target, float offset, float delay, float time, Ease ease) {
  const float end = view.PositionToCenter(target, offset);
  if (view.Range() <= 0) return;
  if (delay > 0 && time > 0) {
    view.Tweens().Scroll(view, end, time).Delayed(delay).Eased(ease);
  } else {
    view.SetScrollPosition(end);
  }
}

}  // namespace

void ResetTransform(Node& node) { node.At(kZero).Turned(0, 0, 0).Scaled(1); }

void SetCenter(Node& node) { node.Pinned(Anchor::Center).At(0, 0); }

void SetWidth(Node& node, float width) { node.SetSize({width, node.Size().y}); }

void SetHeight(Node& node, float height) { node.SetSize({node.Size().x, height}); }

void SetBottom(Node& node, float bottom) {
  // Position 50, pivot 0.5 and height 100 put the bottom edge at 0. For a bottom of 20 the rise is
  // 20: the height becomes 80 and the position 60, so the top edge stays at 100.
  const float rise = bottom - (node.AnchoredPosition().y - node.Pivot().y * node.SizeDelta().y);
  node.SetSizeDelta(node.SizeDelta() - Vec2(0, rise));
  node.SetAnchoredPosition(node.AnchoredPosition() + Vec2(0, rise * (1 - node.Pivot().y)));
}

void ScrollToCenter(ScrollView& view, const Node& target, float delay, float time) {
  ScrollTo(view, target, 0, delay, time, Ease::OutQuad);
}

void ScrollToCustomCenter(ScrollView& view, const Node& target, float customOffset, float delay, float time) {
  ScrollTo(view, target, customOffset, delay, time, Ease::Linear);
}

void ScrollDirectly(ScrollView& view, const Node& target, float customOffset) {
  // A target at 300 in a range of 600 scrolls to 0.5. The check also keeps the division from
  // meeting a zero range.
  if (view.Range() > 0) view.SetScrollPosition(Clamp01((target.AnchoredPosition().y + customOffset) / view.Range()));
}

}  // namespace velmora::RectTransformExtensions
