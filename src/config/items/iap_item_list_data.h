#pragma once

#include <map>

#include "config/items/in_game_item.h"

namespace velmora {

struct TableDeclaration;

/// What one store product holds. Its name is also the id of its text.
struct StoreItemData : InGameItemData {
  /// The text of the sale badge; empty for none.
  std::string salePercent;
  float priceUSD = 0;

  STORED_FIELDS_AFTER(InGameItemData, salePercent, priceUSD)
};

/// The store's catalogue: the products of data/products.json, filled from the table "iap_items".
class IAPItemListData {
 public:
  IAPItemListData();

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  /// Replaces the items of the products that have a row. Throws, and changes nothing, if an id is there twice.
  void UpdateFromJson(std::string_view json);
  /// Null for an unknown product.
  const StoreItemData* Find(std::string_view productId) const;

  std::map<std::string, StoreItemData, std::less<>> storeItemDictionary;
};

}  // namespace velmora
