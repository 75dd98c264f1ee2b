#include "economy/offers/starter_pack_controller.h"

#include "config/const.h"
#include "core/user.h"
#include "liveops/event_manager.h"
#include "platform/billing.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr int kFullValueFactor = 5;

}  // namespace

bool StarterPackController::IsOnSale() {
  return User::data->level_to_show >= Const::SHOW_STARTER_PACK && !User::data->has_bought_starter_pack &&
         EventManager::instance->CheckActiveEvent(InGameEventType::StarterPack);
}

void StarterPackController::Setup(std::string_view itemId) {
  StorePackItem::Setup(itemId);
  const Price price = Billing::Get().GetPrice(itemId);
  m_OriginalCostText->SetText(fmt::format("{:.{}f}", price.amount * kFullValueFactor, price.decimals));
}

void StarterPackController::OnKeyBack() { ScreenManager::Close(*this); }

void StarterPackController::OnThankYouPopupDisabled() { ScreenManager::Destroy(this); }

}  // namespace velmora
