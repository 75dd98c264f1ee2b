/*
 * Routes a reward item to whatever keeps its balance: boosters, coins and coffee tokens go to the
 * player's record, other types to the function registered for them. Credit ends there, while
 * ReceiveItem goes on to save, start the flight and notify. The registered functions sit in
 * function-local statics, which exist as soon as a setter first asks for them.
 */
#include <map>

#include "config/items/currencies.h"
#include "config/items/in_game_item.h"
#include "core/user.h"

namespace velmora {
namespace {

std::map<InGameItemType, InGameItem::Grant>& OwnersGrants() {
  static std::map<InGameItemType, InGameItem::Grant> grants;
  return grants;
}

InGameItem::Flight& TheFlight() {
  static InGameItem::Flight flight;
  return flight;
}

std::function<void()>& AfterGrants() {
  static std::function<void()> afterGrant;
  return afterGrant;
}

void Give(const InGameItem& item, const std::string& source, const std::string& sourceCategory) {
  UserData& user = *User::data;
  if (const auto booster = item.Booster()) {
    return user.IncreaseUsageBoosterCount(*booster, item.amount, source, sourceCategory);
  }
  if (item.type == InGameItemType::coins) return user.CoinTransaction(item.amount, source, sourceCategory, false);
  if (item.type == InGameItemType::coffeeToken) return TokenTransaction(item.amount, source, sourceCategory);
  // A type that reaches this point needs its SetGrant call to have been made already; without one,
  // nothing is credited.
  if (const auto owner = OwnersGrants().find(item.type); owner != OwnersGrants().end()) {
    owner->second(item, source, sourceCategory);
  }
}

}  // namespace

// One function is held per type, so a second call for the same type replaces the first.
void InGameItem::SetGrant(InGameItemType type, Grant grant) { OwnersGrants()[type] = std::move(grant); }

void InGameItem::SetFlight(InGameItem::Flight flight) { TheFlight() = std::move(flight); }

void InGameItem::SetAfterGrant(std::function<void()> afterGrant) { AfterGrants() = std::move(afterGrant); }

void InGameItem::AfterGrant() {
  if (AfterGrants()) AfterGrants()();
}

void InGameItem::Credit(const std::string& source, const std::string& sourceCategory) const {
  // The season is tested for each item. Packs that a bundle has already exchanged arrive as coins
  // and pass through unchanged.
  Give(IsPackCollectionCardType() && !CheckInCollectionCardTime() ? FromCardPackToCoins() : *this, source,
       sourceCategory);
}

void InGameItem::ReceiveItem(const std::string& source, const std::string& sourceCategory, const NodeRef& origin,
                             bool useAnimation) const {
  // Kept in a variable because the flight must show what was really granted, the coins and not the
  // pack.
  const InGameItem item = IsPackCollectionCardType() && !CheckInCollectionCardTime() ? FromCardPackToCoins() : *this;
  Give(item, source, sourceCategory);
  // Saved before the flight and the callback, so the grant is stored before anything shows it.
  User::Save();
  if (useAnimation && TheFlight()) TheFlight()(item, origin);
  AfterGrant();
}

}  // namespace velmora
