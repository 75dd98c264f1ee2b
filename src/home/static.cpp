/*
 * Reads the player's record to choose between loading the level and offering lives, and to tell
 * whether home has something to show.
 */
#include "home/static.h"

#include "core/user.h"
#include "economy/lives/out_of_lives_controller.h"
#include "home/maps/build_rules.h"
#include "schedule/event_manager.h"
#include "ui/screens/screen_manager.h"

namespace velmora::Static {

void GoToGame() {
  if (User::data->heart > 0) {
    ScreenManager::Load("Game");
  } else if (!User::data->heart_unlimited) {
    ScreenManager::Add<OutOfLivesController>({.hideTopScreen = false}, &OutOfLivesController::Init);
  }
}

bool CheckGoHome() {
  // The event manager must exist by now, as it is dereferenced before any condition is tested.
  const EventManager& events = *EventManager::instance;
  return EnoughTokenForBuild() || User::data->league_ended || events.IsEventIncreaseProgress() || events.IsIntroEvent();
}

}  // namespace velmora::Static
