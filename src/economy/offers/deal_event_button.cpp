#include "economy/offers/deal_event_button.h"

#include "core/user.h"
#include "economy/offers/deal_event_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void DealEventButton::Setup(const DealData& data, std::function<bool()> showCondition) {
  m_DealData = data;
  m_Button->Icon().SetPicture(data.titleImage);
  m_Button->node.SetName(std::string(GetPopupName()));
  auto& notify = User::data->deal_notify;
  if (!notify.contains(data.storeItemId) || notify[data.storeItemId]) OpenPopup(std::move(showCondition));
  notify[data.storeItemId] = false;
}

std::string_view DealEventButton::GetPopupName() const {
  return m_DealData.storeItemId == "2" ? DealEventController::kFranceDeal : DealEventController::kItalyDeal;
}

void DealEventButton::OpenPopup(std::function<bool()> showCondition) {
  const bool announced = bool(showCondition);
  ScreenManager::Add<DealEventController>(GetPopupName(),
                                          {.addCondition = std::move(showCondition), .waitUntilNoScreen = announced},
                                          [deal = m_DealData, button = Handle(this)](DealEventController& popup) {
                                            popup.Setup(deal.ProductId());
                                            popup.SetupUI(deal, button);
                                          });
}

void DealEventButton::CheckPurchaseAvailable() {
  if (m_DealData.PurchasesLeft() <= 0) node.Destroy();
}

}  // namespace velmora
