/*
 * Runs the magic wand from the button to the filled trays. OnClickBooster enters a mode in which
 * OnUpdate waits for a tap on something clearable; that tap leaves the mode and starts
 * StartClearElement, which sends the trail, lifts the trays, fills them one after another and
 * calls Finish. The stored callback stays pending all that time and is called once, by Finish.
 */
#include "boosters/wand/magic_wand_booster.h"

#include "boosters/hud/ui_trail.h"
#include "boosters/wand/clearable_element.h"
#include "boosters/wand/magic_wand_ui.h"
#include "core/audio_manager.h"
#include "obstacles/force_fill.h"
#include "obstacles/looks.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/cup/queue_coffee_controller.h"
#include "puzzle/list_coffee_pack_controller.h"
#include "puzzle/tools.h"
#include "puzzle/tray/pack_coffee.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void MagicWandBooster::OnClickBooster(Callback callbackCanComplete, Callback onEnd) {
  GameController& game = *GameController::instance;
  // Only a use leaves wand mode, so an empty board must not enter it.
  if (!IsBoardAtRest() || game.Board().AllPack().empty()) return onEnd();

  callback = std::move(onEnd);
  if (!m_MagicWandBoosterUI) m_MagicWandBoosterUI = game.Animation().Child("MagicWandUI").Build<MagicWandUI>();
  m_MagicWandBoosterUI->Show();
  game.Queue().CancelCheckLose();
  m_MagicWandModeIsOn = true;
  game.BeginBooster(BoosterType::MagicWand);
  callbackCanComplete();
}

void MagicWandBooster::OnUpdate() {
  if (!m_MagicWandModeIsOn || !Input::PointerDown() || !ScreenManager::IsNoMoreScreen()) return;
  const auto hit = Physics::Raycast(Tools::PointerRay());
  const auto element = hit ? hit->collider->node.Get<ClearableElement>() : nullptr;
  if (!element || !element->CanClear()) return;
  // Leaving the mode before the task starts keeps a second tap from clearing another element
  // meanwhile.
  m_MagicWandModeIsOn = false;
  StartTask(StartClearElement(element));
}

Routine MagicWandBooster::StartClearElement(Handle<ClearableElement> clearableElement) {
  GameController& game = *GameController::instance;
  game.OnPackMoveToSlot();
  m_MagicWandBoosterUI->Hide(false);
  co_await clearableElement->CoAnimOnClickElement();

  // Asked only now, because a rope learns its trays during the tap step.
  const Handle<ClearableElement> current = clearableElement->CurrentClearableElement();
  // This copy keeps its order even when a glued pair sorts its own list later.
  const Handles<PackCoffee> packs = current->ClearPacks();
  // The count starts at 1: a pair reports one further tray, a single tray none.
  for (size_t further = 1; further < packs.size(); ++further) game.OnPackLeaveBoard();
  Completion arrived;
  UITrail::PlayUITrail(node.Position(), current->Target().Position(), arrived);
  co_await arrived;

  co_await current->CoClearTray();
  AudioManager::PlaySfx("sfx_MagicWand");
  for (const auto& pack : packs) {
    PlayEffectAt(pack->node.Position() + kUp,
                 SparkleBurst({kWhite, Color::Hex(0xffe680), Color::Hex(0xd9b8ff)}, 20, 16));
  }
  game.Board().AllPackCheckAbove(false);
  game.Board().CheckSpawNewTray();
  game.CheckKey();

  for (const auto& pack : packs) co_await CoForceFill(pack);
  Finish();
  game.Queue().CheckQueueToListPack();
}

void MagicWandBooster::TurnOffMagicWand() {
  // Once an element has been tapped the mode is already off, so this does nothing and the running
  // routine calls Finish itself.
  if (std::exchange(m_MagicWandModeIsOn, false)) Finish();
}

void MagicWandBooster::Finish() {
  GameController::instance->EndBooster(BoosterType::MagicWand);
  // The member is emptied before the call, so the callback may start a new use without having the
  // newly stored one wiped.
  std::exchange(callback, {})();
}

}  // namespace velmora
