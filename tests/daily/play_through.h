#pragma once

#include "drive/bot.h"
#include "home/home_test.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

// A player who goes from home through levels that the bot wins, and back, as the daily events see it.
class PlayThroughTest : public HomeTest {
 protected:
  static constexpr int kMostSteps = 120;

  void TapWhenShown(std::string_view name) {
    WaitUntil(name, [&] { return CanTap(name); });
    Tap(name);
  }
  // From home, or from the last win, through as many levels as the bot wins. Uses `slots` added slots on the way, one
  // at the start of each level.
  void WinLevels(int count, int slots = 0) {
    for (int won = 0; won < count; ++won) {
      WaitUntil("a level or home", [] { return Scenes::Current() == "Home" || Scenes::Current() == "Game"; });
      if (Scenes::Current() == "Home") {
        Settle();
        OnHome();
        Tap("PlayButton");
      }
      UntilScene("Game");
      UntilReady();
      if (slots-- > 0) {
        ClosePopups(*this);
        TapWhenShown("AddSlots");
        Wait(1);
      }
      ASSERT_TRUE(PlayLevel(*this).won);
      UntilScreen("GameWin");
      // With the league's panel the win screen goes on with "Next". The advert on the way may bring an offer first.
      int steps = 0;
      for (; steps < kMostSteps && std::ranges::count(Screens(), "GameWin") > 0; ++steps) {
        if (TopScreen() != "GameWin") {
          Back();
        } else if (CanTap("Next") || CanTap("Continue")) {
          Tap(CanTap("Next") ? "Next" : "Continue");
        }
        Wait(0.5f);
      }
      ASSERT_LT(steps, kMostSteps) << "the win screen led nowhere";
      Wait(1);
    }
  }
  void ComeHome() {
    ScreenManager::Load("Home");
    UntilScene("Home");
  }
  // Each time that WinLevels passes home, once its gains have played.
  virtual void OnHome() {}
};

}  // namespace velmora
