#pragma once

#include "config/const.h"
#include "home/home_controller.h"
#include "home/main_panel.h"
#include "support/game_test.h"

namespace velmora {

class HomeTest : public GameTest {
 protected:
  /// Boots to the first frame of the home scene, for a player whom no greeting waits for.
  void StartAtHome(int level, const Edit& edit = {}) {
    if (!m_ReachesOffers) Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = level + 1000;
    if (!m_ReachesLiveEvents) {
      Const::LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS = Const::LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK =
          Const::LEVEL_UNLOCK_STRAWBERRY_JUICE = level + 1000;
    }
    Start([&](UserData& record) {
      record.level = level;
      record.SetLevelToShow(level);
      record.tutorial_completed = true;
      record.wheel_unlocked = true;
      record.starterpack_remain_time = HomeController::STARTERPACK_COOLDOWN_TIME;
      // The race has introduced itself in an earlier week.
      record.race_ended_event_time = DateTime(2025, 1, 1);
      // Today's login reward is claimed.
      record.daysReceived[1] = 1;
      record.lastReceiveDay = Clock::Now();
      record.daily_reward_first_appear = true;
      if (edit) edit(record);
    });
    WaitUntil("the home scene", [] { return bool(Scenes::Find<HomeController>()); });
  }

  /// Until the gains have played and the buttons take taps.
  void Settle() {
    UntilScene("Home");
    WaitUntil("the main panel", [this] { return Panel().IsDoneButtonProgressAnim() && CanTap("PlayButton"); });
  }

  float SecondsUntil(const std::function<bool()>& condition) {
    const double start = Time::Now();
    WaitUntil("the timed condition", condition);
    return float(Time::Now() - start);
  }

  static HomeController& Home() { return *Scenes::Find<HomeController>(); }
  static MainPanel& Panel() { return *Scenes::Find<MainPanel>(Inactive::Include); }
  static Node& Column(std::string_view name) { return *Panel().node.FindDescendant(name); }

  /// Lets the thematic offer and the deals unlock, with the popups that announce them.
  bool m_ReachesOffers = false;
  /// Lets the season pass, the win streak and the strawberry juice unlock, with their greetings.
  bool m_ReachesLiveEvents = false;
};

}  // namespace velmora
