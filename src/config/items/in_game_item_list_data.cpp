/*
 * Loads the coin pictures and the item kinds' master data from one file and looks them up by type
 * or by amount.
 */
#include "config/items/in_game_item_list_data.h"

#include <array>

#include "config/items/in_game_item.h"
#include "config/registry/data_files.h"

namespace velmora {
namespace {

/// The most coins that each heap but the last stands for.
constexpr std::array kHeapLimits{1200, 5000, 13000, 28000, 56000};

}  // namespace

InGameItemListData::InGameItemListData() {
  const Json file = ReadDataFile<Json>("items.json");
  FromJson(file["coinThumbnails"], coinThumbnails);
  FromJson(file["items"], m_InGameItemMasterData);
}

const InGameItemMasterData* InGameItemListData::GetItemMasterData(InGameItemType type) const {
  // The first row of a type wins. The pointer returned leads into the vector and lasts only while
  // that is unchanged.
  const auto found = std::ranges::find(m_InGameItemMasterData, type, &InGameItemMasterData::type);
  if (found != m_InGameItemMasterData.end()) return &*found;
  Log::Warning("Ingame Item Type {}doesn't exist. Add it on SOManager's InGameItemListData", EnumName(type));
  return nullptr;
}

const InGameItemMasterData* InGameItemListData::GetBoosterMasterData(BoosterType booster) const {
  // Relies on AddSlots being the first enum member and MagicWand the last. Without the check,
  // ItemTypeOf would turn an unknown value into the wand.
  if (booster >= BoosterType::AddSlots && booster <= BoosterType::MagicWand) {
    return GetItemMasterData(ItemTypeOf(booster));
  }
  Log::Warning("Booster Item Type {}doesn't exist. Add it on SOManager's InGameItemListData", EnumName(booster));
  return nullptr;
}

const std::string& InGameItemListData::CoinThumbnail(int amount) const {
  // Finds the first limit that is not below the amount: 1200 gives index 0, 1201 gives 1, and
  // 60000 passes all five limits and gives 5. With fewer pictures than that, at() throws.
  return coinThumbnails.at(std::ranges::lower_bound(kHeapLimits, amount) - kHeapLimits.begin());
}

}  // namespace velmora
