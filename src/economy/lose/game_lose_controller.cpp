/*
 * Takes a life for the lost level, then leads home or into another try. Both buttons go through
 * ShowInterstitials, which settles the life, shows an ad if one is due and runs the chosen
 * destination after it.
 */
#include "economy/lose/game_lose_controller.h"

#include "config/remote/remote_manager.h"
#include "core/audio_manager.h"
#include "core/localizes.h"
#include "core/user.h"
#include "economy/lives/heart_manager.h"
#include "economy/lives/out_of_lives_controller.h"
#include "platform/billing.h"
#include "puzzle/controller/game_controller.h"
#include "services/ads/ads_manager.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kLoseLifeDelay = 0.584f;

}  // namespace

void GameLoseController::Open(int level) {
  ScreenManager::Add<GameLoseController>(
      {.showAnimation = "FadeShow", .hideAnimation = "FadeHide", .waitUntilNoScreen = true},
      [level](GameLoseController& screen) { screen.Init(level); });
}

void GameLoseController::Init(int level) {
  AudioManager::PlaySfx("LevelFailed");
  levelText->SetText(Localizes::Get(LocalizedKey::LEVEL_NUMBER_FORMAT, level));
}

void GameLoseController::OnStart() {
  Tweens().After(kLoseLifeDelay, [this] { TakeLife(); });
}

void GameLoseController::TakeLife() {
  // The timer and the buttons both come here, and only the first call counts. After a tap at 0.3
  // s, the timer at 0.584 s finds the flag set.
  if (std::exchange(m_IsLifeTaken, true)) return;
  if (!User::data->heart_unlimited) m_HeartBreak->Play("Break");
  HeartManager::LoseHeart("lose");
}

void GameLoseController::ShowInterstitials(Callback callback) {
  // A quick tap must not save the life.
  TakeLife();
  // Taps during a running leave are dropped, so the first choice stands. When the leave ends in
  // the lives popup, the buttons work again.
  if (!m_Leaving.IsRunning()) m_Leaving = StartTask(CoLeave(std::move(callback)));
}

Routine GameLoseController::CoLeave(Callback callback) {
  if (User::data->level_to_show >= RemoteManager::GetInterstitialStartLevel() && !Billing::Get().AreAdsRemoved() &&
      RemoteManager::GetInterstitialOnFail()) {
    Completion interstitialEnded;
    AdsManager::ShowInterstitial("levelFailed", interstitialEnded);
    co_await interstitialEnded;
  }
  callback();
}

void GameLoseController::ToHome() { GameController::GoHome(); }

void GameLoseController::ToGame() {
  // Asked after TakeLife has run, so losing the last life leads to the lives popup.
  if (HeartManager::HasLife()) return GameController::PlaySceneGame();
  OutOfLivesController::Open(/*goHomeOnOK=*/true);
}

}  // namespace velmora
