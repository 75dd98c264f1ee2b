/*
 * Runs a deal's popup. Setup binds the product and its items, then SetupUI adds the deal's
 * pictures, its count and the button that opened it. ShowAvailability redraws the count and
 * buttons at setup and again after a purchase.
 */
#include "economy/offers/deal_event_controller.h"

#include "core/localizes.h"
#include "core/user.h"
#include "economy/offers/deal_event_button.h"
#include "economy/offers/offer_rules.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void DealEventController::Setup(std::string_view itemId) {
  IAPItemBase::Setup(itemId);
  // An unbound product leaves the title as it was built.
  if (IsBound()) m_Title->SetText(Localizes::Get(TextId(m_StoreItemData.name)));
  BuildItems();
}

void DealEventController::SetupUI(const DealData& data, Handle<DealEventButton> button) {
  m_DealData = data;
  m_DealButton = std::move(button);
  m_TitleImage->SetPicture(data.titleImage);
  m_Background->SetPicture(data.backgroundImage);
  KeepDealPurchasesLeft(data);
  ShowAvailability();
}

void DealEventController::ShowAvailability() {
  m_AvailableDealText->SetText(fmt::format("{}/{} {}", m_DealData.PurchasesLeft(), m_DealData.purchaseQuantity,
                                           Localizes::Get(LocalizedKey::TEXT_AVAILABLE)));
  RefreshBuyButton();
  // The two are opposites, so either the buy or the done button shows.
  m_BuyButton->node.SetActive(!IsSoldOut());
  m_DoneButton->SetActive(IsSoldOut());
}

Callback DealEventController::GetRecordChange() const {
  return [deal = m_DealData] { SpendDealPurchase(deal); };
}

void DealEventController::OnPurchaseSuccess() {
  ShowAvailability();
  IAPItemBase::OnPurchaseSuccess();
}

void DealEventController::TrackingIAPSucess() {
  ReportSale({.shopId = "DealEvent", .shopName = "deal_event", .sourceButton = m_StoreItemData.name + "_button"});
}

void DealEventController::OnKeyBack() {
  // The home button may already be gone, and a used-up deal's button is removed here, on closing,
  // not at the purchase.
  if (m_DealButton) m_DealButton->CheckPurchaseAvailable();
  ScreenManager::Close(*this);
}

}  // namespace velmora
