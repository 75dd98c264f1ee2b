#pragma once

#include "economy/purchase/iap_item_base.h"

namespace velmora {

// One purchase, from the tap to the grant. It holds all that its completion needs, so it does not depend on the widget
// that placed it.
class Order {
 public:
  Order(std::string itemId, StoreItemData product, Callback recordChange);

  const std::string& ItemId() const { return m_ItemId; }
  bool IsGranted() const { return m_IsGranted; }

  void ChangeRecord() const;
  // Only the first call counts.
  void Grant();

  std::string DescribeBundle() const;
  void ReportSale(const SaleOrigin& origin) const;
  void ReportFailure(const PurchaseResult& result) const;
  // Queues the popup that shows the bundle, and `extraItem` after it when given. `onShown` runs when it has loaded,
  // `onOk` after its button.
  void Thank(Callback onShown = {}, Callback onOk = {}, Template extraItem = {}) const;

 private:
  std::string m_ItemId;
  StoreItemData m_Product;
  Callback m_RecordChange;
  bool m_IsFirstPurchase;
  bool m_IsGranted = false;
};

}  // namespace velmora
