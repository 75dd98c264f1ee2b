#pragma once

#include <string>
#include <vector>

#include "config/items/booster_type.h"
#include "config/items/in_game_item_type.h"
#include "engine/base/fields.h"

namespace velmora {

/// How one kind of item is presented. `icon` is a picture; `name` and `description` are ids of texts.
struct InGameItemMasterData {
  InGameItemType type = InGameItemType::coins;
  std::string icon;
  std::string name;
  std::string description;
  std::string tutorial;
  int levelUnlock = 0;
  int limitUseInLevel = 0;
  bool isNoLimit = true;

  STORED_FIELDS(type, icon, name, description, tutorial, levelUnlock, limitUseInLevel, isNoLimit)
};

/// The pictures and names of the item kinds, from data/items.json.
class InGameItemListData {
 public:
  InGameItemListData();

  /// Null, with a warning, for a kind that has none.
  const InGameItemMasterData* GetItemMasterData(InGameItemType type) const;
  const InGameItemMasterData* GetBoosterMasterData(BoosterType booster) const;
  /// The heap that stands for this many coins.
  const std::string& CoinThumbnail(int amount) const;

  /// Six heaps, the smallest first.
  std::vector<std::string> coinThumbnails;

 private:
  std::vector<InGameItemMasterData> m_InGameItemMasterData;
};

}  // namespace velmora
