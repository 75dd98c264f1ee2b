#pragma once

#include "home/buttons/home_button.h"

namespace velmora {

/// The way to the lucky wheel, and to the super wheel once the day's spins are used up. It also counts the cooldown of
/// the video spins down while home is shown.
class SpinButton : public HomeButton {
 public:
  void Build(Node& root);

  void OnHomeEntered() override;
  /// Its turn in the main panel's sequence: the first time, it makes an entrance and opens the wheel.
  Routine RefreshSpinProgress();
  /// Midnight has passed while the player was looking.
  void OnNewDay();
  /// Shows the lucky or the super wheel's look, and the dot when a spin is ready.
  void RefreshButton();
  /// After a spin: turns into the super wheel, with a flourish, once the video spins are spent.
  void SwitchWheel();

 private:
  static bool IsAvailable();
  void OnEnable() override;
  void OnDisable() override;
  void OnASecondPassedOnForeground();
  void SpinWheelButonTap();
  Routine CoSwitchWheel();

  Handle<ClipPlayer> m_WheelAnim;
  Handle<Node> m_SwitchEffect;
  Handle<Node> m_SuperWheelEffect;
};

}  // namespace velmora
