#pragma once

#include "economy/purchase/iap_item_base.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

// The popup that follows some interstitials and sells their removal.
class NoAdsController : public IAPItemBase, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "NoAds";

  // Resumes what the advert interrupted. Called once, however the popup goes.
  Callback onDestroy;

  void Build(Node& root);
  void OnKeyBack() override;

 private:
  void OnStart() override;
  void OnDestroy() override;
  void ShowThankYouPopup() override;
  void OnThankYouPopupDisabled() override;
};

}  // namespace velmora
