/*
 * Runs the tiles that offer boosters to a stuck player. A tap on a tile with charges closes the
 * whole popup and then uses the booster; with none it opens the buy popup, and the bought charges
 * fly to the tile, which can then be tapped again. m_IsOnClicking locks a tile from the tap until
 * that purchase has landed or the player has backed out.
 */
#include "boosters/popups/booster_recommendation_controller.h"

#include "boosters/booster.h"
#include "boosters/booster_supply.h"
#include "boosters/popups/popup_buy_booster_controller.h"
#include "core/audio_manager.h"
#include "core/haptic_manager.h"
#include "puzzle/controller/game_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void BoosterDescription::Refresh() { m_Badges->Show(booster->BoosterCount(), false); }

void BoosterDescription::OnClick() {
  // A tap that uses the booster leaves the tile locked, as the popup is closing.
  if (std::exchange(m_IsOnClicking, true)) return;
  HapticManager::Vibrate();
  AudioManager::PlaySfx("Haptic");
  if (booster->BoosterCount() <= 0) return OpenBuyPopup();
  node.FindInParents<BoosterRecommendationController>()->UsingBooster(booster->Bind(&Booster::OnClick));
}

void BoosterDescription::OpenBuyPopup() {
  const BoosterType type = booster->GetBoosterType();
  // A video may outlast the buy popup, this tile or the level, and its reward is still due.
  const auto buy = [self = Handle(this), button = booster, type](auto screen, int price, int total, bool isRV) {
    BoosterSupply::GrantPurchase(type, price, total, isRV);
    if (button) button->RefreshUI();
    // Without the popup there are no start points, and the routine gets an empty list.
    if (self)
      self->StartTask(self->CoClaimBooster(screen ? screen->boosterPosition : std::vector<LocalTransformData>()));
  };
  const Callback release = Bind([this] { m_IsOnClicking = false; });
  ScreenManager::Add<PopupBuyBoosterController>(
      {.animationObjectName = "Animation", .hideTopScreen = false},
      [type, buy, release](PopupBuyBoosterController& popup) { popup.Init(type, buy, release); });
}

Routine BoosterDescription::CoClaimBooster(std::vector<LocalTransformData> starts) {
  co_await BoosterSupply::CoFlyIcons(booster->GetBoosterType(), std::move(starts), m_Badges->node.Parent());
  Refresh();
  boosterAnim->Play("ScaleOutInNoLoop");
  co_await Seconds(0.5f);
  m_IsOnClicking = false;
}

void BoosterRecommendationController::Setup(const Handles<Booster>& availableBoosters) {
  for (const auto& booster : availableBoosters) m_Tiles->Child("Tile").Build<BoosterDescription>(*booster);
}

void BoosterRecommendationController::UsingBooster(Callback callback) {
  ScreenManager::Close(*this, std::move(callback));
}

void BoosterRecommendationController::Giveup() {
  ScreenManager::Close(*this);
  // Without a game controller there is no level to lose, so only the popup closes.
  if (!GameController::instance) return;
  GameController::instance->LoseWarning(FailureType::OutOfSpace, 0, false);
  GameController::instance->RefreshUI();
}

}  // namespace velmora
