#pragma once

#include "home/buttons/home_button.h"

namespace velmora {

/// The coffee cinema's way in from the home screen, while videos pay well or the cinema is in use.
class CoffeeCinemaButton : public HomeButton {
 public:
  void Build(Node& root);
  void Redraw() override;
  void OnCoffeeCinemaButtonTap();
  /// Only ever turns the badge on.
  void CheckAvailableAds();

 private:
  void OnStart() override { CheckAvailableAds(); }
};

/// Whether a video is ready and pays well enough for the cinema to offer one.
bool IsCinemaVideoWorthIt();

}  // namespace velmora
