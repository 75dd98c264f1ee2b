/*
 * Turns reward rows into items, works out how an item is shown, and grants bundles. A row becomes
 * an item list through kCounts; when a bundle is consumed, its packs are first exchanged for coins
 * if no card season is on, then each item is credited, and one save and one notification follow.
 * ItemTypeOf holds the pairing of boosters with item types, and Booster reads it backwards. The
 * season test needs both the record's mark and the callback from SetCardSeason.
 */
#include "config/items/in_game_item.h"

#include "config/items/in_game_item_list_data.h"
#include "config/registry/so_manager.h"
#include "config/remote/remote_manager.h"
#include "core/user.h"
#include "engine/base/enum_names.h"

namespace velmora {

InGameItemType ItemTypeOf(BoosterType booster) {
  switch (booster) {
    case BoosterType::AddSlots: return InGameItemType::boosterAddSlots;
    case BoosterType::Sort: return InGameItemType::boosterSort;
    case BoosterType::Undo: return InGameItemType::boosterUndo;
    case BoosterType::MagicWand: break;
  }
  // MagicWand breaks out to this return, which also catches a value outside the enum, so a caller
  // that may hold one has to check the range first.
  return InGameItemType::boosterMagicWand;
}

// Tries each booster against ItemTypeOf, so the pairing is written down once. A coffeeToken, for
// instance, matches none and gives nullopt.
std::optional<BoosterType> InGameItem::Booster() const {
  for (const BoosterType booster : EnumValues<BoosterType>()) {
    if (ItemTypeOf(booster) == type) return booster;
  }
  return std::nullopt;
}

std::string InGameItem::icon() const {
  const InGameItemListData& items = *SOManager::instance->m_InGameItemListData;
  // Coins are the one type whose picture depends on the amount, so they skip the master data.
  if (type == InGameItemType::coins) return items.CoinThumbnail(amount);
  const auto* masterData = items.GetItemMasterData(type);
  // A type without master data gives an empty id here, after GetItemMasterData has logged its
  // warning.
  return masterData ? masterData->icon : "";
}

std::string InGameItem::label() const {
  const auto* masterData = SOManager::instance->m_InGameItemListData->GetItemMasterData(type);
  return masterData ? masterData->name : "";
}

// Depends on the type alone: a brownPack item with amount 3 still answers 2. Types that are not
// packs answer 0.
int InGameItem::GetCardInPackAmount() const {
  switch (type) {
    case InGameItemType::brownPack: return 2;
    case InGameItemType::greenPack: return 3;
    case InGameItemType::bluePack: return 4;
    case InGameItemType::purplePack:
    case InGameItemType::redPack: return 6;
    default: return 0;
  }
}

// The value is looked up by pack type; the item's own amount is not multiplied in.
InGameItem InGameItem::FromCardPackToCoins() const {
  return {InGameItemType::coins, RemoteManager::GetPackCardValue(type)};
}

namespace {

// A static inside a function is built on first use, so the setter works however early it is
// called. It stays empty until then.
std::function<bool()>& CardSeason() {
  static std::function<bool()> inSeason;
  return inSeason;
}

}  // namespace

void InGameItem::SetCardSeason(std::function<bool()> inSeason) { CardSeason() = std::move(inSeason); }

bool InGameItem::CheckInCollectionCardTime() {
  // Calling an empty std::function throws, so it is tested before the call. Until a callback is
  // given the answer is false, and packs turn into coins.
  return User::data->in_collection_card_time && CardSeason() && CardSeason()();
}

void InGameItemData::ConsumeInGameItem(const std::string& sourceCategory) const {
  // A grant can redraw the screen that owns this bundle.
  const std::string source = name;
  // A local copy, like the source above: once the first item is credited, the loop no longer reads
  // this object's members.
  const std::vector<InGameItem> items = InGameItemListFillterPackCard();
  // All in one save with what the caller marked before, so that a kill pays all of it or none.
  for (const InGameItem& item : items) item.Credit(source, sourceCategory);
  User::Save();
  // Told after the save, once for the whole bundle rather than for each item.
  InGameItem::AfterGrant();
}

// Outside the season, pack values are summed and merged into the coins instead of becoming items
// of their own. If a brown pack were worth 50, then coins 100, brownPack and boosterSort would
// become coins 150 and boosterSort.
std::vector<InGameItem> InGameItemData::ToInGameItemListFillterPackCard(const std::vector<InGameItem>& items) {
  std::vector<InGameItem> kept;
  int packCoins = 0;
  for (const InGameItem& item : items) {
    if (item.IsPackCollectionCardType() && !InGameItem::CheckInCollectionCardTime()) {
      packCoins = SaturatingAdd(packCoins, item.FromCardPackToCoins().amount);
    } else {
      kept.push_back(item);
    }
  }
  // Leaves early so that no coin item of amount 0 is appended.
  if (packCoins == 0) return kept;

  // The first coin item takes the whole sum and keeps its place; a reward without coins gets a new
  // item at the end.
  if (const auto coins = std::ranges::find(kept, InGameItemType::coins, &InGameItem::type); coins != kept.end()) {
    coins->amount = SaturatingAdd(coins->amount, packCoins);
  } else {
    kept.push_back({InGameItemType::coins, packCoins});
  }
  return kept;
}

std::vector<InGameItem> InGameItemData::otherItems() const {
  std::vector<InGameItem> items = inGameItemList;
  std::erase_if(items, [](const InGameItem& item) { return item.type == InGameItemType::coins; });
  return items;
}

std::optional<InGameItem> InGameItemData::FirstOf(InGameItemType type) const {
  for (const InGameItem& item : inGameItemList) {
    if (item.type == type && item.amount != 0) return item;
  }
  return std::nullopt;
}

namespace {

// Pairs an item type with the row member that holds its amount. The pointer to member lets
// ToInGameItemList read all the counts in one loop.
struct Count {
  const char* name;
  InGameItemType type;
  std::optional<int> RemoteEconomyData::* amount;
};

// In the order of the row's members.
constexpr std::array kCounts{
    Count{"coins", InGameItemType::coins, &RemoteEconomyData::coins},
    Count{"boosterUndo", InGameItemType::boosterUndo, &RemoteEconomyData::boosterUndo},
    Count{"boosterAddSlots", InGameItemType::boosterAddSlots, &RemoteEconomyData::boosterAddSlots},
    Count{"boosterSort", InGameItemType::boosterSort, &RemoteEconomyData::boosterSort},
    Count{"infinityLives", InGameItemType::infinityLives, &RemoteEconomyData::infinityLives},
    Count{"challengeTicket", InGameItemType::challengeTicket, &RemoteEconomyData::challengeTicket},
    Count{"coffeeToken", InGameItemType::coffeeToken, &RemoteEconomyData::coffeeToken},
    Count{"challengeMedal", InGameItemType::challengeMedal, &RemoteEconomyData::challengeMedal},
    Count{"brownPack", InGameItemType::brownPack, &RemoteEconomyData::brownPack},
    Count{"greenPack", InGameItemType::greenPack, &RemoteEconomyData::greenPack},
    Count{"bluePack", InGameItemType::bluePack, &RemoteEconomyData::bluePack},
    Count{"purplePack", InGameItemType::purplePack, &RemoteEconomyData::purplePack},
    Count{"redPack", InGameItemType::redPack, &RemoteEconomyData::redPack},
};

}  // namespace

std::vector<InGameItem> RemoteEconomyData::ToInGameItemList() const {
  std::vector<InGameItem> items;
  for (const Count& count : kCounts) {
    // An absent count and a count of 0 are both left out: coins 100, boosterSort 0 and redPack 1
    // give two items, coins first, because kCounts sets the order.
    if (const int amount = (this->*count.amount).value_or(0); amount != 0) items.push_back({count.type, amount});
  }
  return items;
}

}  // namespace velmora
