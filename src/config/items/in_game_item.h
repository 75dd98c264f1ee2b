#pragma once

#include <functional>

#include "config/items/booster_type.h"
#include "config/items/in_game_item_type.h"
#include "core/prelude.h"
#include "engine/base/fields.h"

namespace velmora {

/// An amount of one kind of reward.
struct InGameItem {
  /// Credits an item of a type that a feature owns, without saving.
  using Grant =
      std::function<void(const InGameItem& item, const std::string& source, const std::string& sourceCategory)>;

  InGameItemType type = InGameItemType::coins;
  int amount = 0;

  /// Shows a grant flying from `origin`, or from the middle of the screen.
  using Flight = std::function<void(const InGameItem& item, const NodeRef& origin)>;

  /// Given once, from the owner's templates file, for each type that is neither coins, a booster nor the maps' tokens.
  static void SetGrant(InGameItemType type, Grant grant);
  /// Given once, from the reward flights' templates file.
  static void SetFlight(Flight flight);
  /// Told after every grant that saved, so that the level's screen, which gives it once, shows the new counts.
  static void SetAfterGrant(std::function<void()> afterGrant);
  /// Whether the card season lets packs open, beside the record's own mark; given once by the card album.
  static void SetCardSeason(std::function<bool()> inSeason);

  /// Grants it and saves. With `useAnimation` it then flies from `origin`, or from the middle of the screen; without,
  /// the coin counters keep the old balance until RefreshableCurrency::RefreshAll.
  void ReceiveItem(const std::string& source, const std::string& sourceCategory, const NodeRef& origin = {},
                   bool useAnimation = false) const;
  /// Grants it without saving or showing anything, for a claim that saves its mark and all its items at once.
  void Credit(const std::string& source, const std::string& sourceCategory) const;

  /// The picture of its kind; for coins, a heap that suits the amount.
  std::string icon() const;
  /// The id of the text that names its kind.
  std::string label() const;
  /// The booster that it adds to, if it is one.
  std::optional<BoosterType> Booster() const;

  bool IsPackCollectionCardType() const { return type >= InGameItemType::brownPack && type <= InGameItemType::redPack; }
  int GetCardInPackAmount() const;
  InGameItem FromCardPackToCoins() const;
  /// Whether the player is in a card season, and so can open packs.
  static bool CheckInCollectionCardTime();
  /// Tells what SetAfterGrant gave.
  static void AfterGrant();

  bool operator==(const InGameItem&) const = default;

  STORED_FIELDS(type, amount)
};

InGameItemType ItemTypeOf(BoosterType booster);

/// A reward: items that are granted together, with the name as their analytics source.
class InGameItemData {
 public:
  InGameItemData() = default;
  InGameItemData(std::string name, std::vector<InGameItem> items)
      : name(std::move(name)), inGameItemList(std::move(items)) {}
  InGameItemData(const InGameItemData&) = default;
  InGameItemData& operator=(const InGameItemData&) = default;
  virtual ~InGameItemData() = default;

  std::string name;
  std::vector<InGameItem> inGameItemList;

  /// Grants InGameItemListFillterPackCard() in one save, without showing anything.
  virtual void ConsumeInGameItem(const std::string& sourceCategory) const;

  /// What is shown and granted: outside the card season, the packs are turned into coins.
  std::vector<InGameItem> InGameItemListFillterPackCard() const {
    return ToInGameItemListFillterPackCard(inGameItemList);
  }
  static std::vector<InGameItem> ToInGameItemListFillterPackCard(const std::vector<InGameItem>& items);

  // The first item of that kind whose amount is not 0.
  std::optional<InGameItem> coins() const { return FirstOf(InGameItemType::coins); }
  std::optional<InGameItem> challengeTickets() const { return FirstOf(InGameItemType::challengeTicket); }
  /// Everything but the coins.
  std::vector<InGameItem> otherItems() const;

  STORED_FIELDS(name, inGameItemList)

 private:
  std::optional<InGameItem> FirstOf(InGameItemType type) const;
};

/// The most tickets that one reward may hold: each flies to its counter on its own.
inline constexpr int kMostTicketsInAReward = 1000;

/// A row of a reward table. A feature's row derives from it and adds its keys with STORED_FIELDS_AFTER, and their
/// limits with FIELD_LIMITS_AFTER.
struct RemoteEconomyData {
  std::string id;
  std::string Name;
  std::optional<int> coins, boosterUndo, boosterAddSlots, boosterSort, infinityLives, challengeTicket, coffeeToken,
      challengeMedal, brownPack, greenPack, bluePack, purplePack, redPack;

  /// One item for each amount that is there and not 0, in the order above.
  std::vector<InGameItem> ToInGameItemList() const;

  STORED_FIELDS(id, Name, coins, boosterUndo, boosterAddSlots, boosterSort, infinityLives, challengeTicket, coffeeToken,
                challengeMedal, brownPack, greenPack, bluePack, purplePack, redPack)
  // A count below 0 would take from the player at a claim, whichever table the row is in.
  FIELD_LIMITS({"coins", Limits::Count()}, {"boosterUndo", Limits::Count()}, {"boosterAddSlots", Limits::Count()},
               {"boosterSort", Limits::Count()}, {"infinityLives", Limits::Count()},
               {"challengeTicket", Limits::UpTo(kMostTicketsInAReward)}, {"coffeeToken", Limits::Count()},
               {"challengeMedal", Limits::Count()}, {"brownPack", Limits::Count()}, {"greenPack", Limits::Count()},
               {"bluePack", Limits::Count()}, {"purplePack", Limits::Count()}, {"redPack", Limits::Count()})
};

}  // namespace velmora
