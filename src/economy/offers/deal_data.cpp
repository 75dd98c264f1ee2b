#include "economy/offers/deal_data.h"

#include "config/const.h"
#include "config/registry/data_files.h"
#include "core/user.h"
#include "liveops/event_manager.h"

namespace velmora {

std::vector<DealData> DealData::OnSale() {
  if (!EventManager::instance->CheckActiveEvent(InGameEventType::DealEvent)) return {};
  auto dealListData = ReadDataFile<std::vector<DealData>>("economy/deals.json");
  std::erase_if(dealListData, [](const DealData& deal) {
    return User::data->level_to_show < Const::LEVEL_UNLOCK_DEAL_EVENT + deal.levelsAfterUnlock ||
           deal.PurchasesLeft() <= 0;
  });
  return dealListData;
}

std::string DealData::ProductId() const { return Format(Const::COUPLE_DEAL_ITEM_FORMAT, storeItemId); }

int DealData::PurchasesLeft() const {
  const auto& left = User::data->deal_available_buy;
  const auto entry = left.find(storeItemId);
  return entry == left.end() ? purchaseQuantity : entry->second;
}

}  // namespace velmora
