#pragma once

// The coffee cinema: closed cups hide the prizes of a cup set and some empty cups. Each rewarded video earns one
// opening, and an opened cup shows a prize drawn among those not yet won, or nothing.

#include "config/items/in_game_item.h"

namespace velmora {

struct TableDeclaration;

/// One prize of a cup set.
class CoffeeCinemaRewardData : public InGameItemData {
 public:
  using InGameItemData::InGameItemData;
};

/// A row of the table "coffee_cinema_rewards". Its id is a number.
struct RemoteCoffeeCinemaReward : RemoteEconomyData {
  int milestonesID = 0;

  CoffeeCinemaRewardData ToCoffeeCinemaReward() const;
};

/// The cups and prizes, from data/coffee_cinema.json with the prizes of data/economy/coffee_cinema_rewards.json.
class CoffeeCinemaData {
 public:
  CoffeeCinemaData();
  static CoffeeCinemaData& Get();

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  /// Each group writes its rows over the prizes from the first, in place. Throws when a group has more rows than
  /// there are prizes, or a row has no item.
  void UpdateFromJson(std::string_view json);
  /// Throws unless there are prizes, each with an item, and more cups than prizes.
  void Check() const;
  /// The prize at a position of the list, or none: the positions past the prizes are the empty cups.
  const CoffeeCinemaRewardData* PrizeAt(int position) const;

  /// Cups of a set; positions from the prizes' count up are the empty cups.
  int totalRewardSlot = 8;
  /// Prize 0 is the top prize.
  std::vector<CoffeeCinemaRewardData> rewardList;

 private:
  void Apply(std::string_view json, bool isShipped);
};

/// Shuffles in place.
void Shuffle(std::vector<int>& list);

}  // namespace velmora
