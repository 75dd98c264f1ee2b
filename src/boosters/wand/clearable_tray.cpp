/*
 * Clears a single tray for the wand: it bounces, rises, and sheds its obstacles in order of
 * priority. A tray on a rope hands the tap and what follows to the rope's element, which calls
 * back into CoAnimClickTray and CoClearTray for each of its trays. The express tray changes only
 * the bounce and the rise.
 */
#include "boosters/wand/clearable_tray.h"

#include "boosters/wand/clearable_groups.h"
#include "boosters/wand/sub_clearable_element.h"
#include "obstacles/express/express_delivery_pack.h"
#include "obstacles/pack_rope.h"
#include "puzzle/controller/game_controller.h"

namespace velmora {

Handle<PackCoffee> ClearableTray::Pack() const { return node.Get<PackCoffee>(); }

ClearableElement& ClearableTray::CurrentClearableElement() {
  // The wand asks this after the tap step, so the link must still be set then, or the tapped tray
  // would be cleared alone.
  if (Pack()->linkedPack) return *Pack()->m_PackRope->node.Get<ClearableRopeTray>();
  return *this;
}

Routine ClearableTray::CoAnimOnClickElement() {
  if (!Pack()->linkedPack) {
    co_await CoAnimClickTray();
    co_return;
  }
  const auto rope = Pack()->m_PackRope->node.Get<ClearableRopeTray>();
  rope->Select(*Pack());
  co_await rope->CoAnimOnClickElement();
}

Routine ClearableTray::CoAnimClickTray() {
  Pack()->StopHintAnimation();
  node.SetParent(nullptr);
  co_await CoBounce();
}

Routine ClearableTray::CoClearTray() {
  PackCoffee& pack = *Pack();
  pack.clearListSpawnTrayIsBlockedByThisPack();
  const float targetHeight = TargetHeight(*pack.Box());
  pack.Box()->SetEnabled(false);
  co_await CoBounce();

  GameController& game = *GameController::instance;
  // Stays raised through the rise and the removals and is lowered once at the end, so the routine
  // must not leave early in between.
  ++game.m_TotalObjIsFlying;
  Grow();
  pack.ShowHideOutline(false);
  pack.FadeShadow(0, kRiseTime);
  Rise(targetHeight);
  co_await Seconds(kRiseTime);
  co_await CoClearSubElement();
  pack.SetAbove(false);
  --game.m_TotalObjIsFlying;
}

void ClearableTray::Rise(float targetHeight) {
  Tweens().Move(node, node.Position() + Vec3(overlapOffset.x, targetHeight, overlapOffset.z), kRiseTime);
}

Handles<SubClearableElement> ClearableTray::SubElements() const {
  auto elements = node.FindAllInChildren<SubClearableElement>(Inactive::Include);
  std::erase_if(elements, [](const auto& element) { return element->IsCleared(); });
  std::ranges::stable_sort(elements, {}, [](const auto& element) { return element->Priority(); });
  return elements;
}

Routine ClearableTray::CoClearSubElement() {
  // The list is made anew after each removal, so whatever one Clear changes is seen. Each Clear
  // must leave its element cleared or gone from the tray, or the loop would take it again.
  for (auto left = SubElements(); !left.empty(); left = SubElements()) co_await left.front()->Clear();
}

Routine ClearableEDTray::CoAnimClickTray() {
  Pack().As<ExpressDeliveryPack>()->OnEDPackFullSlots();
  co_await ClearableTray::CoAnimClickTray();
}

void ClearableEDTray::Rise(float targetHeight) {
  Tweens().Rotate(node, kNoRotation, kRiseTime);
  Tweens().Move(node, Axis::Y, targetHeight, kRiseTime);
}

}  // namespace velmora
