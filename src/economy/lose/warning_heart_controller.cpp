/*
 * Confirms that the player wants to leave a running level. Build chooses the picture and text by
 * whether lives are unlimited, and Init brings the callback and the warnings. Leaving must get
 * past every remaining warning, while staying closes the popup at once.
 */
#include "economy/lose/warning_heart_controller.h"

#include "core/user.h"
#include "economy/lives/heart_manager.h"
#include "economy/lose/warning_panels.h"
#include "puzzle/controller/game_controller.h"
#include "ui/kit/kit.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void WarningHeartController::Build(Node& root) {
  const kit::Popup popup(root, "LEAVE_LEVEL_TITLE", &WarningHeartController::OnKeyBack);
  const bool isFree = User::data->heart_unlimited;
  const kit::Box heart = popup.Well().Hero(isFree ? "icons/heart_unlimited" : "icons/heart_broken", 220).node;
  if (!isFree) heart.At(92, -72).Sized(120).Label(kit::Plain("-1"), kit::Outlined(68));
  popup.Label(isFree ? kit::Text("LEAVE_LEVEL_PROGRESS") : kit::Text(LocalizedKey::MESSAGE_LOSE_HEART));
  m_Warnings = popup.Area(WarningPanels::kHeight).node.Build<WarningPanels>();
  popup.Named("Stay").MainButton("LEAVE_LEVEL_STAY", &WarningHeartController::OnKeyBack);
  popup.Button(LocalizedKey::BUTTON_LEAVE, &WarningHeartController::LeaveGame, kit::Tone::Alert);
}

void WarningHeartController::Init(Callback callback, TokenEvent tokenEvent) {
  m_OnLeaveGame = std::move(callback);
  m_Warnings->Init(tokenEvent, "x{0}");
  // The first warning is in place as the popup opens, without a slide. With nothing at stake this
  // call does nothing.
  m_Warnings->isShowWarning(true);
}

void WarningHeartController::LeaveGame() {
  // The warnings are asked first, so a press that only shows one leaves m_HasLeft unset. Set any
  // earlier, the flag would block the later press that really leaves.
  if (m_Warnings->isShowWarning() || std::exchange(m_HasLeft, true)) return;
  if (m_OnLeaveGame) m_OnLeaveGame();
  HeartManager::LoseHeart("leaveGame");
  ScreenManager::Load("Home");
  if (GameController::instance) GameController::instance->CoinEventTransaction("ClearPackInGame_LeaveGame");
}

void WarningHeartController::OnKeyBack() {
  if (!m_HasLeft) ScreenManager::Close(*this);
}

}  // namespace velmora
