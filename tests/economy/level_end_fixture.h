#pragma once

#include "engine/host/prefs.h"
#include "home/home_controller.h"
#include "support/level_test.h"

namespace velmora {

// A player past the tutorial, with videos and purchases that succeed at once.
class LevelEndFixture : public LevelTest {
 protected:
  static UserData& Player() { return *User::data; }

  void StartAt(int level, const Edit& edit = {}) {
    Set("advertOutcome", R"("reward")");
    Set("purchaseOutcome", R"("completed")");
    Start([&](UserData& record) {
      record.level = level;
      record.SetLevelToShow(level);
      record.IsTutorial1Complete = true;
      record.heart_get_first_5_free = true;
      record.heart = 5;
      record.rateus_remain_time = 9999;
      record.offline_time = Clock::Now();
      for (const auto booster : {BoosterType::AddSlots, BoosterType::Sort, BoosterType::Undo, BoosterType::MagicWand}) {
        record.UnlockBooster(booster);
      }
      if (edit) edit(record);
    });
    UntilScene(level > 1 ? "Home" : "Game");
  }

  // The same, for a player who has been home before: past the home tutorial, the wheel unlocked, the starter pack
  // resting, so that the event under test greets first.
  void StartPastTheFirstVisit(int level, const Edit& edit = {}) {
    StartAt(level, [&](UserData& record) {
      record.tutorial_completed = true;
      record.wheel_unlocked = true;
      record.starterpack_remain_time = HomeController::STARTERPACK_COOLDOWN_TIME;
      if (edit) edit(record);
    });
  }

  static void SetCoins(int coins) { Player().CoinTransaction(coins - Player().money); }

  void PlayOneTray() { Play(Layers({{Tray(Red, 0)}})); }
  void WinALevel() {
    PlayOneTray();
    Send(0);
    UntilScreen("GameWin");
  }
  void GetStuck(FailureType failure = FailureType::OutOfSpace) {
    Game().LoseWarning(failure, 0, false);
    UntilScreen("LoseWarning");
  }
  void LoseALevel() {
    PlayOneTray();
    Game().LoseWarning(FailureType::OutOfSpace, 0, /*forceGameOver=*/true);
    UntilScreen("GameLose");
  }

  // Runs until the control has come and takes a tap.
  void TapWhenShown(std::string_view name) {
    WaitUntil(name, [&] { return CanTap(name); });
    Tap(name);
  }
  // How many of the analytics events since the last look mention this.
  int CountEvents(std::string_view text) {
    return int(
        std::ranges::count_if(Events(), [&](const Json& event) { return event.Dump().find(text) != text.npos; }));
  }
};

}  // namespace velmora
