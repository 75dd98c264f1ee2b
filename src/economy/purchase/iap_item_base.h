#pragma once

#include "config/items/iap_item_list_data.h"
#include "core/prelude.h"

namespace velmora {

class Order;
struct PurchaseResult;

namespace kit {
class Box;
class PushButton;
}  // namespace kit

// Where a sale is reported to come from.
struct SaleOrigin {
  std::string shopId;
  std::string shopName;
  std::string sourceButton;
  // Empty for the description of the bundle.
  std::string buttonName;
};

// Base of everything that is bought with real money: bound to one product, it shows the price, starts the purchase,
// and on completion grants the bundle, reports the sale and thanks the player.
//
// A paid bundle is granted exactly once, even if the widget has gone by then or one of its overrides throws.
class IAPItemBase : public Component {
 public:
  // A product that the catalogue lacks is logged, and hides the widget. Overrides call this first.
  virtual void Setup(std::string_view itemId);
  virtual void PurchaseItem();

  // Whether Setup found the product.
  bool IsBound() const { return m_IsBound; }

 protected:
  // Adds the green button that shows the price and buys. It is grey while the product is sold out.
  kit::PushButton& BuildBuyButton(const kit::Box& box);
  void RefreshBuyButton();
  // No purchase starts then. In the base: a one-time product that the player owns.
  virtual bool IsSoldOut() const;

  // What this purchase changes in the record besides the bundle. It is asked for when the purchase starts, and run
  // before OnPurchaseSuccess, also when the widget has gone: capture values only.
  virtual Callback GetRecordChange() const { return {}; }
  // Reports, thanks and grants; the record is saved afterwards. Overrides call it.
  virtual void OnPurchaseSuccess();
  // Overrides call ReportSale.
  virtual void TrackingIAPSucess();
  // At the end of the frame of the completion, if the widget is still active.
  virtual void OnLatePurchaseSuccess() {}
  virtual void ShowThankYouPopup() { ShowThankYouPopup({}); }
  // The thank-you popup, with an object of the widget's own after the bundle's items when given.
  void ShowThankYouPopup(const Template& extraItem);
  // After the thank-you's OK.
  virtual void OnThankYouPopupDisabled() {}
  // The bundle as analytics spells it: {coins:1000,boosterUndo:2,noAds:1}.
  virtual std::string GetItemInfo() const;

  void ReportSale(SaleOrigin origin) const;

  // Both optional.
  Handle<Label> m_CostText;
  Handle<kit::PushButton> m_BuyButton;
  StoreItemData m_StoreItemData;
  std::string m_ItemId;
  // The completion then neither hides the widget nor thanks the player, and leaves the coin counters as they are.
  bool m_IsOverrideOnPurchaseSuccess = false;

 private:
  static void OnItemPurchaseResult(const Handle<IAPItemBase>& widget, Order& order, const PurchaseResult& result);
  void Complete();

  bool m_IsBound = false;
  // The purchase that this widget is waiting for.
  std::shared_ptr<Order> m_Order;
  /// One purchase at a time, whichever button started it: a second press before the store has answered the first
  /// would only fail.
  static inline bool s_IsPurchasing = false;
};

}  // namespace velmora
