#pragma once

#include <fstream>

#include "config/const.h"
#include "core/user.h"
#include "drive/driver.h"
#include "engine/host/prefs.h"
#include "home/buttons/home_slots.h"
#include "home/home_controller.h"
#include "home/main_panel.h"
#include "platform/settings.h"
#include "schedule/weekly_events.h"
#include "ui/screens/screen_manager.h"

namespace velmora::bench {

constexpr Vec2 kSmallWindow{540, 960};
constexpr int kSeasonPassEndDay = 25;
constexpr int kSeasonPassPoints = 40;
// Past the last event's unlock level.
constexpr int kEveryEventLevel = 30;
// A week from every Sunday, so that each weekly event runs on any day.
constexpr int kDaysPerWeek = 7;
// How long a player stays away, at most, before home stops greeting.
constexpr float kGreetingPatience = 120;

// A Monday in December: the card season, the season pass, the daily ones, and the Christmas windows of the collection
// event and the collect-token event.
inline DateTime EveryEventDay() { return *DateTime::ParseIso("2025-12-15T10:00:00"); }

// A remote schedule that lays each weekly event's window over the whole week, as a live team may on a busy week.
inline std::string EveryWeeklyEventSchedule() {
  Json rows = Json::Array();
  for (const WeeklyEvent& event : WeeklyEvents()) {
    rows.Push(
        Json::Object({{"eventType", EnumName(event.kind)}, {"startedDay", "0"}, {"durationDays", Json(kDaysPerWeek)}}));
  }
  return rows.Dump();
}

// The home's event buttons that show now.
inline int ShownEventButtons() {
  const Handle<MainPanel> panel = Scenes::Find<MainPanel>();
  int shown = 0;
  for (const HomeSlot& slot : HomeSlots::All()) {
    const Handle<Node> button = panel ? panel->node.FindDescendant(slot.name) : Handle<Node>();
    if (button && button->IsActive()) ++shown;
  }
  return shown;
}

// Answers a screen that greets at home as a player who joins every event would: closes it, goes on, or takes what it
// pays, and joins where nothing else leads out.
inline void Answer(Driver& driver) {
  for (const char* button : {"Close", "Continue", "TapToContinue", "Claim", "Collect", "Next"}) {
    if (driver.CanTap(button)) return driver.Tap(button);
  }
  const std::vector<std::string> screens = driver.Screens();
  driver.Back();
  driver.Wait(0.2f);
  if (driver.Screens() == screens && ScreenManager::TakesInput() && driver.CanTap("Start")) driver.Tap("Start");
}

// Runs until home takes taps, answering what greets on the way.
inline void SettleAtHome(Driver& driver) {
  driver.UntilScene("Home");
  driver.WaitUntil(
      "the home screen",
      [&] {
        if (!driver.TopScreen().empty() && ScreenManager::TakesInput()) Answer(driver);
        const Handle<MainPanel> panel = Scenes::Find<MainPanel>(Inactive::Include);
        return panel && panel->IsDoneButtonProgressAnim() && driver.TopScreen().empty() && driver.CanTap("PlayButton");
      },
      kGreetingPatience);
}

// A player starts a level from home once home takes taps, having answered what greets there: a level loaded while a
// greeting is on its way cuts it short, which a player's run never does.
inline void SettleIfAtHome(Driver& driver) {
  constexpr int kRounds = 10;
  driver.WaitUntil("the scene change", [] { return !ScreenManager::IsChangingScene(); });
  for (int round = 0; round < kRounds && Scenes::Current() == HomeController::HOME_SCENE_NAME; ++round) {
    SettleAtHome(driver);
    // A greeting is asked for a moment after home settles.
    driver.Wait(1);
    if (ScreenManager::PendingScreensCount() == 0 && driver.TopScreen().empty()) return;
  }
}

// Boots a player some levels in, with every live event running, and runs until the home screen takes taps: each
// event's greeting is closed on the way, as a player who has seen them all would. The remote schedule is also left in
// the data folder's settings, so that later launches on it find the same. Without a time the clock is the machine's.
inline void BootAtHome(Driver& driver, const std::string& dataFolder, int level = kEveryEventLevel,
                       std::optional<DateTime> now = EveryEventDay()) {
  driver.Open({.dataFolder = dataFolder, .now = now, .seed = 1, .size = kSmallWindow});
  driver.SetRemote("setup_events", EveryWeeklyEventSchedule());
  {
    Json remote = Json::Object();
    for (const auto& [key, value] : Settings::Get().remote) remote.Set(key, value);
    std::ofstream(std::filesystem::path(dataFolder) / "settings.json") << Json::Object({{"remote", remote}}).Dump();
  }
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
  // Past the daily challenge's and the digging's tutorials, with today's free ticket had.
  record->is_DC_tutorial_completed = true;
  record->last_time_receive_free_ticket = Clock::Now();
  record->is_digging_event_tutorial_completed = true;
  // Met this month's season, some checkpoints in, with a few points that the pass has yet to replay.
  const DateTime today = Clock::Today();
  record->season_pass_first_ever_unlocked = record->season_pass_first_appear = record->inSeasonPassEventTime = true;
  record->last_joined_season_pass_event_startedtime = DateTime(today.Year(), today.Month(), 1);
  record->last_joined_season_pass_event_endedtime = DateTime(today.Year(), today.Month(), kSeasonPassEndDay);
  record->season_pass_points = kSeasonPassPoints;
  record->season_pass_points_to_show = kSeasonPassPoints - 3;
  Prefs::SetString("USER_DATA", record->ToJsonText());
  driver.Boot();
  SettleAtHome(driver);
}

}  // namespace velmora::bench
