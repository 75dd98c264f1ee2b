#pragma once

#include "config/const.h"
#include "core/user.h"
#include "drive/driver.h"
#include "engine/host/prefs.h"
#include "home/home_controller.h"
#include "home/main_panel.h"

namespace velmora::bench {

constexpr Vec2 kSmallWindow{540, 960};

// Boots a player some levels in, whom no greeting waits for, and runs until the home screen takes taps. Without a time
// the clock is the machine's.
inline void BootAtHome(Driver& driver, const std::string& dataFolder, int level = 20,
                       std::optional<DateTime> now = DateTime::ParseIso("2025-03-12T10:00:00")) {
  driver.Open({.dataFolder = dataFolder, .now = now, .seed = 1, .size = kSmallWindow});
  // The events that open their runs with a screen stay locked.
  Const::LEVEL_UNLOCK_LIVE_OPS_COLLECT_TOKEN_EVENT = Const::LEVEL_UNLOCK_LIVE_OPS_COLLECTION_EVENT = level + 1000;
  const auto record = std::make_unique<UserData>();
  record->league_weekly_number = Clock::Now().IsoWeek();
  record->level = level;
  record->SetLevelToShow(level);
  record->tutorial_completed = true;
  record->wheel_unlocked = true;
  record->starterpack_remain_time = HomeController::STARTERPACK_COOLDOWN_TIME;
  Prefs::SetString("USER_DATA", record->ToJsonText());
  driver.Boot();
  driver.UntilScene("Home");
  driver.WaitUntil("the home screen", [&] {
    const Handle<MainPanel> panel = Scenes::Find<MainPanel>(Inactive::Include);
    return panel && panel->IsDoneButtonProgressAnim() && driver.CanTap("PlayButton");
  });
}

}  // namespace velmora::bench
