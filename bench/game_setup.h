#pragma once

#include "core/user.h"
#include "drive/driver.h"
#include "engine/host/prefs.h"
#include "home/home_controller.h"
#include "home/main_panel.h"
#include "ui/screens/screen_manager.h"

namespace velmora::bench {

constexpr Vec2 kSmallWindow{540, 960};
constexpr int kSeasonPassEndDay = 25;
constexpr int kSeasonPassPoints = 40;

// Boots a player some levels in, whom no greeting waits for, and runs until the home screen takes taps. Without a time
// the clock is the machine's.
inline void BootAtHome(Driver& driver, const std::string& dataFolder, int level = 20,
                       std::optional<DateTime> now = DateTime::ParseIso("2025-03-12T10:00:00")) {
  driver.Open({.dataFolder = dataFolder, .now = now, .seed = 1, .size = kSmallWindow});
  const auto record = std::make_unique<UserData>();
  record->league_weekly_number = Clock::Now().IsoWeek();
  record->level = level;
  record->SetLevelToShow(level);
  record->tutorial_completed = true;
  record->wheel_unlocked = true;
  record->starterpack_remain_time = HomeController::STARTERPACK_COOLDOWN_TIME;
  // In the card season's first run, already begun, so that its start popup does not wait.
  record->collection_card_join_time = 1;
  record->in_collection_card_time = record->collection_card_first_appear = true;
  DateTime season = Clock::Today().AddDays(1 - Clock::Today().Day());
  if (season.Month() % 2 == 0) season = season.AddMonths(-1);
  record->collection_card_last_started_time = season;
  record->collection_card_last_ended_time = record->collection_card_last_started_time.AddMonths(2);
  record->daysReceived[1] = 1;
  record->lastReceiveDay = Clock::Now();
  record->daily_reward_first_appear = true;
  // Met this month's season, some checkpoints in, with a few points that the pass has yet to replay.
  const DateTime today = Clock::Today();
  record->season_pass_first_ever_unlocked = record->season_pass_first_appear = record->inSeasonPassEventTime = true;
  record->last_joined_season_pass_event_startedtime = DateTime(today.Year(), today.Month(), 1);
  record->last_joined_season_pass_event_endedtime = DateTime(today.Year(), today.Month(), kSeasonPassEndDay);
  record->season_pass_points = kSeasonPassPoints;
  record->season_pass_points_to_show = kSeasonPassPoints - 3;
  Prefs::SetString("USER_DATA", record->ToJsonText());
  driver.Boot();
  driver.UntilScene("Home");
  driver.WaitUntil("the home screen", [&] {
    // The live events' first windows greet.
    if (!driver.TopScreen().empty() && ScreenManager::TakesInput()) driver.Back();
    const Handle<MainPanel> panel = Scenes::Find<MainPanel>(Inactive::Include);
    return panel && panel->IsDoneButtonProgressAnim() && driver.CanTap("PlayButton");
  });
}

}  // namespace velmora::bench
