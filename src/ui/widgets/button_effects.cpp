/*
 * Press effects made of scale tweens: one keeps a node shrunk while its control is held, the other
 * squeezes it once per click.
 */
#include "ui/widgets/button_effects.h"

namespace velmora {
namespace {

constexpr float kSqueeze = 0.8f;
constexpr float kSqueezeTime = 0.05f;

}  // namespace

void ButtonTweenScale::OnWake() {
  m_OriginalScale = node.LocalScale();
  const auto control = node.FindInParents<PointerTarget>();
  control->onPressed.Add(this, [this] { ScaleTo(scaleFactor); });
  control->onReleased.Add(this, [this] { ScaleTo(1); });
}

void ButtonTweenScale::ScaleTo(float factor) {
  // Ends the tween under way, so that a quick release does not leave two pulling at the same
  // scale.
  Tweener::CompleteTarget(node);
  Tweens().Scale(node, m_OriginalScale * factor, duration);
}

void ButtonImageScaleClick::OnButtonClick() {
  Tweens()
      .Chain()
      .Append(Tweens().Scale(m_ButtonTransform, kSqueeze, kSqueezeTime))
      .Append(Tweens().Scale(m_ButtonTransform, 1, kSqueezeTime));
}

}  // namespace velmora
