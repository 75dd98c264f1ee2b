/*
 * Loads the product catalogue from one data file, then fills the products' items from a second,
 * matched by id. Later tables come in through the same UpdateFromJson, which touches nothing of a
 * product but its item list.
 */
#include "config/items/iap_item_list_data.h"
#include "config/registry/checked_table.h"

#include "config/registry/data_files.h"

namespace velmora {

IAPItemListData::IAPItemListData() : storeItemDictionary(ReadDataFile<decltype(storeItemDictionary)>("products.json")) {
  UpdateFromJson(ReadDataText("economy/iap_items.json"));
}

TableDeclaration IAPItemListData::Declaration() { return DeclareRows<RemoteEconomyData>(400); }

// Every row is parsed and checked for duplicates before the catalogue is touched. A row for an
// unknown product is ignored, and a product without a row keeps its items.
void IAPItemListData::UpdateFromJson(std::string_view json) {
  std::map<std::string, RemoteEconomyData> rows;
  for (const auto& row : ParseJson<std::vector<RemoteEconomyData>>(json)) {
    if (!rows.emplace(row.id, row).second) throw JsonShapeError(fmt::format("product \"{}\" has two rows", row.id));
  }
  for (auto& [id, product] : storeItemDictionary) {
    if (const auto row = rows.find(id); row != rows.end()) product.inGameItemList = row->second.ToInGameItemList();
  }
}

const StoreItemData* IAPItemListData::Find(std::string_view productId) const {
  const auto found = storeItemDictionary.find(productId);
  return found == storeItemDictionary.end() ? nullptr : &found->second;
}

}  // namespace velmora
