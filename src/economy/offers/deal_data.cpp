/*
 * Loads the deals and decides whether one is on sale, from the player's level, the purchases left
 * and the deal event.
 */
#include "economy/offers/deal_data.h"

#include "config/const.h"
#include "config/registry/data_files.h"
#include "core/user.h"
#include "schedule/event_manager.h"

namespace velmora {

std::vector<DealData> DealData::All() { return ReadDataFile<std::vector<DealData>>("economy/deals.json"); }

bool DealData::IsOnSale() const {
  return User::data->level_to_show >= Const::LEVEL_UNLOCK_DEAL_EVENT + levelsAfterUnlock && PurchasesLeft() > 0 &&
         EventManager::instance->CheckActiveEvent(InGameEventType::DealEvent);
}

std::string DealData::ProductId() const { return Format(Const::COUPLE_DEAL_ITEM_FORMAT, storeItemId); }

int DealData::PurchasesLeft() const {
  const auto& left = User::data->deal_available_buy;
  const auto entry = left.find(storeItemId);
  // No entry means an untouched deal: with a quantity of 3 it gives 3, while an entry of 1 gives
  // 1.
  return entry == left.end() ? purchaseQuantity : entry->second;
}

}  // namespace velmora
