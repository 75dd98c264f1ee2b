/*
 * Declares the button that leads to the token offer and the popup that sells it. Both keep their
 * own copy of the event entry, handed on from button to popup by Open. The purchase steps are
 * overrides of IAPItemBase.
 */
#pragma once

#include "collection/collect_token/collect_token_data.h"
#include "economy/purchase/iap_item_base.h"
#include "ui/kit/countdown.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

class PackInGameItem;
namespace kit {
class PushButton;
}

/// The way from the version-1 screen to the token offer, on the run's last day.
class LiveOpsCollectTokenOfferButton : public Component {
 public:
  void Build(Node& root);
  void Setup(const LiveOpsTokenEventRewardData& entry);
  void OnTokenOfferButtonTap();
  void ActiveButton(bool active);

 private:
  Handle<Node> m_NotifyIcon;
  Handle<kit::PushButton> m_Button;
  LiveOpsTokenEventRewardData m_EventRewardData;
};

/// Sells a bundle that also adds tokens to the run.
class LiveOpsCollectTokenOfferController : public IAPItemBase, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "LiveOpsCollectTokenOffer";
  // The one amount behind the label, the credit and the thank-you cell.
  static constexpr int tokenPackValue = 120;

  static void Open(const LiveOpsTokenEventRewardData& entry, ScreenOptions options = {});

  void Build(Node& root);
  using IAPItemBase::Setup;
  // The overload that Open uses; it calls the base's Setup with the product before it fills in the
  // theme.
  void Setup(const LiveOpsTokenEventRewardData& entry, std::string_view productId);
  void OnKeyBack() override;

 private:
  void ShowRemainTime();
  bool IsOver() const;
  Callback GetRecordChange() const override;
  void OnPurchaseSuccess() override;
  void TrackingIAPSucess() override;
  void ShowThankYouPopup() override;

  Handle<Label> m_TimeRemain;
  Handle<Image> m_TokenIcon;
  Handle<Label> m_TokenValueText;
  Handle<PackInGameItem> m_RewardCell;
  // Exactly one of this and m_BuyButtonNode is active once the countdown has reported.
  Handle<Node> m_EndedButton;
  Handle<Node> m_BuyButtonNode;
  kit::Countdown m_Countdown;
  // Kept after Setup for the token picture in the thank-you popup.
  LiveOpsTokenEventRewardData m_EventRewardData;
};

}  // namespace velmora
