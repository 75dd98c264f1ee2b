/*
 * Carries one purchase from the press to the thank-you, with its own copies of the product and the
 * record change, so it does not depend on the widget that started it. Grant hands out the bundle
 * once, while the report methods and Thank only read the order.
 */
#include "economy/purchase/order.h"

#include "config/remote/remote_manager.h"
#include "core/localizes.h"
#include "engine/base/enum_names.h"
#include "levels/easing_mechanism.h"
#include "platform/billing.h"
#include "services/analytics/vl_analytics.h"
#include "ui/rewards/reward_popup_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

// Whether this is the first purchase is settled here, before the store is asked; after a completed
// sale the question could get a different answer.
Order::Order(std::string itemId, StoreItemData product, Callback recordChange)
    : m_ItemId(std::move(itemId)),
      m_Product(std::move(product)),
      m_RecordChange(std::move(recordChange)),
      m_IsFirstPurchase(!Billing::Get().HasEverBought()) {}

void Order::ChangeRecord() const {
  if (m_RecordChange) m_RecordChange();
}

void Order::Grant() {
  // Marked before the work begins, so a second call does nothing, even one made while the first is
  // still running.
  if (std::exchange(m_IsGranted, true)) return;
  m_Product.ConsumeInGameItem("IAP");
  if (m_IsFirstPurchase) RemoteManager::PushMonetizationProfileAnalytic(MonetizationProfileReasonSwitch::Purchase);
  EasingMechanism::OnPurchasesSuccess(m_ItemId);
}

std::string Order::DescribeBundle() const {
  std::vector<InGameItem> sums;
  for (const InGameItem& item : m_Product.inGameItemList) {
    // Items of one type are summed into the entry that came first: coins 500, undo 2 and coins
    // 1000 give coins 1500, then undo 2. An empty bundle gives {}.
    if (const auto same = std::ranges::find(sums, item.type, &InGameItem::type); same != sums.end()) {
      same->amount = SaturatingAdd(same->amount, item.amount);
    } else {
      sums.push_back(item);
    }
  }
  std::vector<std::string> entries;
  for (const InGameItem& item : sums) entries.push_back(fmt::format("{}:{}", EnumName(item.type), item.amount));
  // Removing ads is a property of the product and not an item in its list, so it is added
  // separately.
  if (Billing::Get().RemovesAds(m_ItemId)) entries.emplace_back("noAds:1");
  return "{" + Join(entries, ",") + "}";
}

void Order::ReportSale(const SaleOrigin& origin) const {
  VL_Analytics::NexaIAPTransaction(origin.shopId, origin.shopName, origin.buttonName, std::nullopt, Scenes::Current(),
                                   m_Product.priceUSD, origin.sourceButton, m_Product.name, m_ItemId);
}

void Order::ReportFailure(const PurchaseResult& result) const {
  std::string reason = "cancelled_by_user";
  // Completed orders do not come here, so whatever is not Failed is reported as cancelled by the
  // player.
  if (result.status == PurchaseResult::Status::Failed) {
    reason = EnumName(result.error);
    Log::Error("Purchased failed. Error - {}", reason);
  } else {
    Log::Warning("Purchase Cancelled.");
  }
  VL_Analytics::NexaIAPPurchaseFailed(m_Product.name, m_ItemId, reason, m_Product.priceUSD);
}

void Order::Thank(Callback onShown, Callback onOk, Template extraItem) const {
  // The popup's setup captures copies and not this, so it can run after the order has gone.
  ScreenManager::Add<RewardPopupController>(
      {}, [items = m_Product.inGameItemList, onShown = std::move(onShown), onOk = std::move(onOk),
           extraItem = std::move(extraItem)](RewardPopupController& popup) {
        if (onShown) onShown();
        const auto message =
            items.empty() ? LocalizedKey::MESSAGE_THANK_YOU_FOR_PURCHASE : LocalizedKey::MESSAGE_YOU_GOT_ITEMS;
        popup.Init(
            {.title = Localizes::Get(LocalizedKey::TITLE_THANK_YOU), .message = Localizes::Get(message), .onOk = onOk});
        // A bundle without items still thanks the player, with the other message and no items in
        // the balloon.
        if (!items.empty()) popup.rewardBalloon->Init(items);
        if (extraItem) popup.rewardBalloon->InitCustomItem(extraItem);
      });
}

}  // namespace velmora
