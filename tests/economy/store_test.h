#pragma once

#include "economy/purchase/products.h"
#include "engine/host/prefs.h"
#include "support/booted_test.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

// The stores and offers over an empty scene. Purchases complete without a question unless a test says otherwise.
class StoreTest : public BootedTest {
 protected:
  void StartAtLevel(int level, const Edit& edit = {}) {
    BootedTest::StartAtLevel(level, edit);
    Set("purchaseOutcome", R"("completed")");
  }

  // Until the screen is on top and its products have come in.
  void UntilShown(std::string_view screen) {
    UntilScreen(screen);
    Wait(2);
  }

  template <class Screen>
  void Open(ScreenManager::OnScreenLoad<Screen> onLoad = {}) {
    ScreenManager::Add<Screen>({}, std::move(onLoad));
    UntilShown(Screen::NAME);
  }

  void Buy(std::string_view button) {
    Tap(button);
    UntilScreen("RewardPopup");
  }

  // The record as a restart would find it.
};

}  // namespace velmora
