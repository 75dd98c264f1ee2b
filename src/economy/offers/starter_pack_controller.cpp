/*
 * Decides whether the starter pack may be offered, and shows its price beside a higher full value.
 * Setup lets the base class bind the product first and then writes the full value into the label
 * made by Build. A purchase ends with the thank-you popup, whose closing destroys the screen.
 */
#include "economy/offers/starter_pack_controller.h"

#include "config/const.h"
#include "core/user.h"
#include "platform/billing.h"
#include "schedule/event_manager.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr int kFullValueFactor = 5;

/// The full value as the store writes the price, with its currency sign where the price has it: "$9.95".
std::string FullValueText(std::string_view itemId) {
  const Billing& billing = Billing::Get();
  const Price price = billing.GetPrice(itemId);
  // Written with the price's own number of decimals: 1.99 with two decimals gives 1.99 * 5 =
  // "9.95".
  const std::string value = fmt::format("{:.{}f}", price.amount * kFullValueFactor, price.decimals);
  const std::string priceText = billing.GetPriceText(itemId);
  const std::string amount = fmt::format("{:.{}f}", price.amount, price.decimals);
  // Only the digits are swapped, so the sign stays where the store puts it: in "$1.99" the amount
  // is found at index 1 and the result is "$9.95". If the store writes the number differently, as
  // in "1,99 €", nothing is found and the bare "9.95" is returned.
  const size_t at = priceText.find(amount);
  return at == std::string::npos ? value : std::string(priceText).replace(at, amount.size(), value);
}

}  // namespace

bool StarterPackController::IsOnSale() {
  // All three conditions must hold; a level equal to the threshold is enough.
  return User::data->level_to_show >= Const::SHOW_STARTER_PACK && !User::data->has_bought_starter_pack &&
         EventManager::instance->CheckActiveEvent(InGameEventType::StarterPack);
}

void StarterPackController::Setup(std::string_view itemId) {
  StorePackItem::Setup(itemId);
  m_OriginalCostText->SetText(FullValueText(itemId));
}

void StarterPackController::OnKeyBack() { ScreenManager::Close(*this); }

void StarterPackController::OnThankYouPopupDisabled() { ScreenManager::Destroy(this); }

}  // namespace velmora
