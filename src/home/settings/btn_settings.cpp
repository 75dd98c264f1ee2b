/*
 * Builds the gear button and, on a tap, pauses a running level and opens the settings above the
 * current screen.
 */
#include "home/settings/btn_settings.h"

#include "home/settings/settings_controller.h"
#include "puzzle/controller/game_controller.h"
#include "ui/kit/kit.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void BtnSettings::Build(Node& root) {
  const auto& gear =
      kit::Box(root).Named("Settings").IconButton("icons/gear", &BtnSettings::OnClick, kit::Tone::Video, 88);
  root.Sized(gear.node.Size());
}

void BtnSettings::OnClick() {
  // Read once and captured by value, so that the pause and the later Setup agree.
  // SettingsController::OnKeyBack ends the pause.
  const bool inGame = bool(GameController::instance);
  if (inGame) GameController::instance->IsPause = true;
  ScreenManager::Add<SettingsController>({.hideTopScreen = false},
                                         [inGame](SettingsController& settings) { settings.Setup(inGame); });
}

}  // namespace velmora
