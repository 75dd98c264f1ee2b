/*
 * Runs a real-money purchase from the button to the thank-you. Setup binds the widget to a
 * product, PurchaseItem makes an Order and hands it to Billing, and the answer comes back through
 * OnItemPurchaseResult. A completed order goes to the widget if it still exists and shows the same
 * product, and otherwise to CompleteAlone. The Order remembers whether it was granted, which is
 * how the two paths avoid granting twice.
 */
#include "economy/purchase/iap_item_base.h"

#include "config/registry/so_manager.h"
#include "core/user.h"
#include "economy/purchase/order.h"
#include "economy/purchase/products.h"
#include "economy/purchase/purchase_rules.h"
#include "economy/store/store_controller.h"
#include "platform/billing.h"
#include "services/iap_manager.h"
#include "services/publisher/publisher.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

SaleOrigin MainStore() { return {.shopId = "MainStore", .shopName = "main_store", .sourceButton = "Store"}; }

// For an order that no widget has completed.
void CompleteAlone(Order& order) {
  // Guarded by itself, so that a throw while granting does not cost the report and the thank-you.
  Guarded("purchase", [&] { order.Grant(); });
  SaleOrigin origin = MainStore();
  origin.buttonName = order.DescribeBundle();
  order.ReportSale(origin);
  order.Thank();
}

}  // namespace

void IAPItemBase::Setup(std::string_view itemId) {
  m_ItemId = itemId;
  const StoreItemData* product = SOManager::instance->m_IAPItemListData->Find(itemId);
  // An unknown product leaves the widget unbound with an empty item, which greys the button and
  // makes PurchaseItem return at once.
  m_IsBound = product != nullptr;
  m_StoreItemData = product ? *product : StoreItemData();
  if (!product) {
    Log::Error("The store has no product \"{}\"", itemId);
    // A screen stays, so that it can be closed.
    if (!node.Get<ScreenController>()) node.SetActive(false);
  }
  if (m_CostText) m_CostText->SetText(Billing::Get().GetPriceText(itemId));
  if (m_BuyButton && !node.Get<ScreenController>()) m_BuyButton->node.SetName("Buy " + Products::ShortId(itemId));
  RefreshBuyButton();
}

kit::PushButton& IAPItemBase::BuildBuyButton(const kit::Box& box) {
  m_BuyButton = box.Named("Buy").MainButton({}, &IAPItemBase::PurchaseItem);
  m_CostText = m_BuyButton->Caption();
  return *m_BuyButton;
}

void IAPItemBase::RefreshBuyButton() {
  if (m_BuyButton) m_BuyButton->SetAvailable(m_IsBound && !IsSoldOut());
}

bool IAPItemBase::IsSoldOut() const { return Billing::Get().IsOwned(m_ItemId); }

void IAPItemBase::PurchaseItem() {
  // Presses are dropped without a message while this widget or another one waits for an answer.
  if (!m_IsBound || m_Order || s_IsPurchasing || IsSoldOut()) return;
  if (!PRPCore::IsConnectedToTheInternet()) {
    return PopupController::Open(LocalizedKey::TITLE_NO_INTERNET, LocalizedKey::MESSAGE_NO_INTERNET);
  }
  if (!IAPManager::inited) {
    return PopupController::Open(LocalizedKey::TITLE_SOMETHING_WENT_WRONG, LocalizedKey::MESSAGE_SOMETHING_WENT_WRONG);
  }
  // The order takes its own copies and asks for the record change now, because the widget may be
  // gone or bound to another product when the store answers.
  m_Order = std::make_shared<Order>(m_ItemId, m_StoreItemData, GetRecordChange());
  // This flag, the loading cover and s_IsPurchasing are all undone only in the answer, so nothing
  // that can return early may come between here and the call.
  User::isPauseByAction = true;
  ScreenManager::Loading(true);
  s_IsPurchasing = true;
  // The handle tells whether the widget still lives, and the shared pointer keeps the order alive
  // without it.
  Billing::Get().Purchase(m_ItemId, [widget = Handle(this), order = m_Order](PurchaseResult result) {
    s_IsPurchasing = false;
    OnItemPurchaseResult(widget, *order, result);
    // Dropped only after the result is handled, since Complete works through m_Order.
    // OnLatePurchaseSuccess runs after this, so its overrides must not call ReportSale or
    // GetItemInfo.
    if (widget) widget->m_Order.reset();
  });
}

void IAPItemBase::OnItemPurchaseResult(const Handle<IAPItemBase>& widget, Order& order, const PurchaseResult& result) {
  User::isPauseByAction = false;
  ScreenManager::Loading(false);
  if (result.status != PurchaseResult::Status::Completed) return order.ReportFailure(result);

  Log::Info("Item Purchase Sucessully");
  SettlePurchase(order, [&] {
    if (widget && widget->m_ItemId == order.ItemId()) Guarded("purchase", [&] { widget->Complete(); });
    // Reached ungranted when the widget has gone, was set up for another product, or threw before
    // its Grant.
    if (!order.IsGranted()) Guarded("purchase", [&] { CompleteAlone(order); });
  });
}

void IAPItemBase::Complete() {
  OnPurchaseSuccess();
  RefreshBuyButton();
  // A one-time product has hidden its widget in OnPurchaseSuccess by now, unless that was
  // overridden, and then gets no late call.
  if (!node.IsActive()) return;
  StartRoutine([this]() -> Routine {
    co_await EndOfFrame();
    OnLatePurchaseSuccess();
  });
}

void IAPItemBase::OnPurchaseSuccess() {
  // Report and thank-you are guarded one by one, so that a failure in either still lets the grant
  // below run.
  Guarded("sale report", [this] { TrackingIAPSucess(); });
  if (!m_IsOverrideOnPurchaseSuccess) {
    const bool consumable = Billing::Get().IsConsumable(m_ItemId);
    Log::Info("Debug: {} IsConsumable: {}", m_ItemId, consumable);
    if (!consumable) node.SetActive(false);
    Guarded("thank-you", [this] { ShowThankYouPopup(); });
  }
  m_Order->Grant();
}

void IAPItemBase::TrackingIAPSucess() {
  SaleOrigin origin = MainStore();
  // Outside a screen the sale keeps the main store's names.
  if (const auto screen = node.FindInParents<ScreenController>()) origin.shopId = origin.shopName = screen->node.Name();
  ReportSale(origin);
}

void IAPItemBase::ReportSale(SaleOrigin origin) const {
  if (origin.buttonName.empty()) origin.buttonName = GetItemInfo();
  m_Order->ReportSale(origin);
}

std::string IAPItemBase::GetItemInfo() const { return m_Order->DescribeBundle(); }

void IAPItemBase::ShowThankYouPopup(const Template& extraItem) {
  const UserData& user = *User::data;
  const Billing& billing = Billing::Get();
  const bool changesOffers = billing.RemovesAds(m_ItemId) || !billing.IsConsumable(m_ItemId) ||
                             user.thematic_completed || user.season_pass_gold_pass_unlocked ||
                             user.has_bought_starter_pack;
  const auto refreshStore = [changesOffers, store = node.FindInParents<StoreController>()] {
    // The store is held by handle and checked again, because it may have closed before the popup
    // appears.
    if (changesOffers && store && store->IsRunning()) store->Refresh();
  };
  m_Order->Thank(refreshStore, Bind(&IAPItemBase::OnThankYouPopupDisabled), extraItem);
}

}  // namespace velmora
