/*
 * Puts a crown on the gold pass's slot and shows a tooltip when it is tapped. `OnStart` builds the
 * tooltip hidden, among the level's animation nodes; `OnClick` places and shows it, and a later
 * press anywhere hides it.
 */
#include "boosters/hud/gold_pass_slot.h"

#include "boosters/hud/gold_pass_tooltip.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/tools.h"

namespace velmora {

void GoldPassSlot::Build(Node& root) {
  root.Add<BoxCollider>(Vec3(4, 0.2f, 7.4f));
  root.Child("Crown").At(0, 0.06f, 0).Add<WorldSprite>("boosters/gold_pass", Vec2(3, 2.5f), Facing::Up);
  m_UIAnchor = root.Child("Anchor").At(0, 0, 1.8f);
}

void GoldPassSlot::OnStart() {
  m_GoldPassSlotTooltip = GameController::instance->Animation().Child("GoldPassTooltip").Build<GoldPassTooltip>();
  m_GoldPassSlotTooltip->Hide(true);
}

void GoldPassSlot::OnClick() {
  // Placed now, because the slots move when one is added.
  m_GoldPassSlotTooltip->node.SetPosition(Tools::ScreenPoint(m_UIAnchor->Position()));
  m_GoldPassSlotTooltip->Show();
  m_ShownFrame = Time::FrameCount();
}

void GoldPassSlot::OnUpdate() {
  if (!Input::PointerDown() || m_ShownFrame == Time::FrameCount()) return;
  // A press while the tooltip is still appearing leaves it open.
  if (m_GoldPassSlotTooltip->node.IsActive() && m_GoldPassSlotTooltip->IsShowComplete()) m_GoldPassSlotTooltip->Hide();
}

}  // namespace velmora
