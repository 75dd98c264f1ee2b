/*
 * Runs the announcement of a hard level: Open queues the screen, and CoWarn waits for the
 * entrance, plays the clip, releases the emblem and closes the screen. Build must have set the
 * emblem and the clip player before CoWarn starts.
 */
#include "economy/hard_level/hard_level_warning_controller.h"

#include "puzzle/controller/game_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kPause = 0.1f;
constexpr float kEmblemLifetime = 1;

}  // namespace

void HardLevelWarningController::Open(Callback callback) {
  ScreenManager::Add<HardLevelWarningController>(
      {.showAnimation = "LeftShow", .hideAnimation = "FadeHide", .hasShield = false, .waitUntilNoScreen = true},
      [callback = std::move(callback)](HardLevelWarningController& screen) { screen.callback = callback; });
}

Routine HardLevelWarningController::CoWarn() {
  GameController::instance->WarningHardLevelImage = m_WarningImage;
  co_await Seconds(kPause);
  // Without an entrance still playing, the first pause is the whole wait.
  if (const auto entrance = node.Get<UnscaledAnimation>(); entrance && entrance->IsPlaying()) {
    co_await Seconds(entrance->Length(entrance->Current()) + kPause);
  }
  m_Anim->Play(kClip);
  co_await Until([this] { return !m_Anim->IsPlaying(); });

  // The emblem leaves this screen before Close, so that closing does not take it along.
  m_WarningImage->SetParent(node.Parent());
  // The screens' layer outlives the scene, so the emblem must go even if the level never takes it.
  m_WarningImage->Destroy(kEmblemLifetime);
  ScreenManager::Close(*this, callback);
}

}  // namespace velmora
