/*
 * Gives the wand's targets their shared motion: how high to rise, the bounce that answers a tap,
 * and the growth on the way up.
 */
#include "boosters/wand/clearable_element.h"

#include "puzzle/tools.h"
#include "puzzle/tray/pack_coffee.h"

namespace velmora {

float ClearableElement::TargetHeight(const BoxCollider& box) const {
  constexpr float kCastHeight = 999;
  std::optional<float> top;
  for (const Hit& hit : Physics::BoxCastAll(Tools::CastBox(box, box.node.Position() + kUp * kCastHeight, 1), -kUp)) {
    const Node& other = hit.collider->node;
    if (other.Get<PackCoffee>()) top = std::max(other.Position().y, top.value_or(other.Position().y));
  }
  // With the highest tray at y = 2, the result is 2 + 5 = 7.
  return top.value_or(node.Position().y) + packYValue;
}

Routine ClearableElement::CoBounce() {
  const Vec3 scale = node.LocalScale();
  co_await Tweens().Scale(node, scale * 0.8f, 0.1f);
  co_await Tweens().Scale(node, scale, 0.1f);
}

void ClearableElement::Grow() {
  // The check reads the world scale and the tween sets the local one; the two agree because the
  // node has been detached from its parent by then.
  if (node.WorldScale().x < kClearedScale) Tweens().Scale(node, kClearedScale, kRiseTime);
}

}  // namespace velmora
