#pragma once

#include "economy/purchase/iap_item_base.h"

namespace velmora {

/// The home screen's button that buys the removal of adverts.
class NoAdsButton : public IAPItemBase {
 public:
  void Build(Node& root);

  /// Shows it, last in its column, if the offer is open to the player.
  void Redraw();

 private:
  void TrackingIAPSucess() override;
};

}  // namespace velmora
