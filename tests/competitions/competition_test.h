#pragma once

#include "config/const.h"
#include "home/home_controller.h"
#include "support/level_test.h"

namespace velmora {

// A competition's test: a player past the tutorial, at home, whom no offer or advert interrupts, and who wins levels
// of one tray.
class CompetitionTest : public LevelTest {
 protected:
  CompetitionTest() {
    using enum InGameEventType;
    Reach({Racing, BaristaCup, BattleRoyale, BombBridge});
  }

  // The offers and adverts that come by themselves stay away; before Start, a restart's too.
  void HoldOffers(int level) {
    Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE = level + 1000;
    SetRemote("interstitial_start_lv", "1000");
  }

  void StartAtHome(int level, const Edit& edit = {}) {
    HoldOffers(level);
    Start([&](UserData& record) {
      record.starterpack_remain_time = HomeController::STARTERPACK_COOLDOWN_TIME;
      record.level = level;
      record.SetLevelToShow(level);
      record.tutorial_completed = true;
      record.wheel_unlocked = true;
      record.rateus_remain_time = 3600;
      record.league_weekly_number = Clock::Now().IsoWeek();
      if (edit) edit(record);
    });
    UntilScene("Home");
  }

  // Wins a level and goes on from its win screen, by the league's panel or without it.
  void WinALevel() {
    Play(Layers({{Tray(Red, 0)}}));
    TapTray(0);
    WaitUntil("the win screen", [&] { return CanTap("Next") || CanTap("Continue"); });
    Tap(CanTap("Next") ? "Next" : "Continue");
  }

  // From the reward screen, once it has shown what was paid.
  void LeaveTheRewards() {
    UntilScreen("RewardScreen");
    WaitUntil("the rewards", [&] { return Shows("Tap to continue"); });
    Tap("Continue");
  }
};

}  // namespace velmora
