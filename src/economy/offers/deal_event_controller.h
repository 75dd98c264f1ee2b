/*
 * Declares the popup that sells one deal through the purchase steps inherited from IAPItemBase.
 * Build fills the widget handles, so it has to run before anything draws into them; SetupUI then
 * receives the deal and the home button it belongs to.
 */
#pragma once

#include "economy/offers/deal_data.h"
#include "economy/purchase/iap_item_base.h"
#include "ui/kit/style.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class DealEventButton;

// A deal's popup: its bundle, and how many of it are left.
class DealEventController : public IAPItemBase, public IKeyBack {
 public:
  static constexpr char kItalyDeal[] = "ItalyDeal";
  static constexpr char kFranceDeal[] = "FranceDeal";

  void Build(Node& root, kit::Tone ribbon);
  void Setup(std::string_view itemId) override;
  void SetupUI(const DealData& data, Handle<DealEventButton> button);
  void OnKeyBack() override;

 private:
  // Asked afresh at each call instead of being cached; a count of zero or below means sold out.
  bool IsSoldOut() const override { return m_DealData.PurchasesLeft() <= 0; }
  Callback GetRecordChange() const override;
  void OnPurchaseSuccess() override;
  void TrackingIAPSucess() override;
  void ShowAvailability();
  void BuildItems();

  Handle<Label> m_Title;
  Handle<Node> m_ItemContainer;
  Handle<Node> m_DoneButton;
  Handle<Image> m_TitleImage;
  Handle<Image> m_Background;
  Handle<Label> m_AvailableDealText;
  // Held by value, so the popup does not depend on the lifetime of the caller's DealData.
  DealData m_DealData;
  Handle<DealEventButton> m_DealButton;
};

}  // namespace velmora
