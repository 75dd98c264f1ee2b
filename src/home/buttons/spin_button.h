#pragma once

#include "home/buttons/home_button.h"

namespace velmora {

/// The way to the lucky wheel, and to the super wheel once the day's spins are used up.
class SpinButton : public HomeButton {
 public:
  void Build(Node& root);

  void OnHomeEntered() override;
  /// Its turn in the main panel's sequence: the first time, it makes an entrance and opens the wheel.
  Routine RefreshSpinProgress();
  /// Midnight has passed while the player was looking.
  void OnNewDay();

 private:
  static bool IsAvailable();
  void SpinWheelButonTap();

  Handle<ClipPlayer> m_WheelAnim;
};

}  // namespace velmora
