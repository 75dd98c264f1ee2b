/*
 * Shows the button while its deal is on sale and opens the deal's popup, handing it the button so
 * that closing can remove a used-up deal.
 */
#include "economy/offers/deal_event_button.h"

#include "core/user.h"
#include "economy/offers/deal_event_controller.h"
#include "economy/offers/offer_rules.h"
#include "home/main_panel.h"

namespace velmora {

void DealEventButton::OnHomeEntered() {
  if (!m_DealData.IsOnSale()) return;
  node.SetActive(true);
  if (TakeDealNotice(m_DealData.storeItemId)) OpenPopup({.addCondition = MainPanel::Gate(), .waitUntilNoScreen = true});
}

std::string_view DealEventButton::GetPopupName() const {
  return m_DealData.storeItemId == "2" ? DealEventController::kFranceDeal : DealEventController::kItalyDeal;
}

void DealEventButton::OpenPopup(ScreenOptions options) {
  // The deal is copied and the button held by a handle, as a popup that has to wait may be set up
  // after the button is gone.
  const auto setUp = [deal = m_DealData, button = Handle(this)](DealEventController& popup) {
    popup.Setup(deal.ProductId());
    popup.SetupUI(deal, button);
  };
  ScreenManager::Add<DealEventController>(GetPopupName(), std::move(options), setUp);
}

void DealEventButton::CheckPurchaseAvailable() {
  if (m_DealData.PurchasesLeft() <= 0) node.Destroy();
}

}  // namespace velmora
