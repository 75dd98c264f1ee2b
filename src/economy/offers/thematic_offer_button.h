#pragma once

#include "economy/offers/thematic_offer_data.h"
#include "home/buttons/home_button.h"

namespace velmora {

// The thematic offer's button on the home screen. It joins each new window of the offer, announces it once, and counts
// its time down.
class ThematicOfferButton : public HomeButton {
 public:
  void Build(Node& root);

  void OnHomeEntered() override;
  void EndEvent();
  void ThematicOfferButtonTap();

 private:
  void OnEnable() override;
  // Shows the current theme; hides the button when there is none to sell.
  bool Shows();
};

}  // namespace velmora
