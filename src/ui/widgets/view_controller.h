#pragma once

#include "ui/screens/screen_manager.h"

namespace velmora {

// Base for a screen that wants to hear when it starts, has finished appearing, and is hidden.
class ViewController : public Component, public IKeyBack {
 public:
  void OnKeyBack() override { ScreenManager::Close(); }

 protected:
  virtual void OnActive() {}
  virtual void OnShown() {}
  virtual void OnHidden() {}

  void OnStart() override { StartRoutine(CoAppear()); }
  void OnDisable() override { OnHidden(); }

 private:
  static constexpr float kShowTime = 0.285f;

  Routine CoAppear() {
    OnActive();
    co_await Seconds(kShowTime);
    OnShown();
  }
};

}  // namespace velmora
