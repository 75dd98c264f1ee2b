#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/items/in_game_item.h"
#include "schedule/live_ops_reward.h"

namespace velmora {

struct TableDeclaration;

/// The sources of its rewards.
inline constexpr char COLLECTION_CARD_GRAND_REWARD_SOURCE[] = "CollectionCard Grand Reward";
inline constexpr char COLLECTION_CARD_STAR_CHEST_REWARD_SOURCE[] = "CollectionCard StarChest Reward";
inline constexpr char COLLECTION_CARD_SET_REWARD_SOURCE[] = "CollectionCard Set Reward";

struct ProfileCustomizeData;

enum class CardType { Normal, Rare };
/// A Decided card never comes from the star draws, only from a draw among the cards that the player lacks.
enum class CardRateType { Normal, Decided };
enum class PackCardType { Brown, Green, Blue, Purple, Red };

/// The pack kind of a pack item, and back.
PackCardType PackCardTypeOf(InGameItemType item);
InGameItemType ItemTypeOf(PackCardType pack);

/// One card of the album.
struct CardData {
  /// The text id of its name.
  std::string cardKey;
  /// Unique over the whole album: the saved progress is keyed by it.
  std::string cardId;
  int cardStar = 1;
  Picture cardImage;
  CardType cardType = CardType::Normal;
  CardRateType cardRateType = CardRateType::Normal;

  bool IsRare() const { return cardType == CardType::Rare; }
  /// The stars that a copy beyond the first gives.
  int DuplicateStars() const { return IsRare() ? cardStar * 2 : cardStar; }
};

/// One set of nine cards, its look and the reward for owning them all.
struct CardSetData {
  std::string cardSetKey;
  std::string cardSetId;
  Picture cardSetIcon;
  Color cardSetColor = kWhite;
  std::vector<CardData> cardData;
  InGameItemData rewardList;

  bool operator==(const CardSetData& other) const { return cardSetId == other.cardSetId; }
};

/// The grand reward of one run: items, and the badge that the player then wears.
class ProfileReward : public InGameItemData {
 public:
  using InGameItemData::InGameItemData;

  int profileRewardId = 0;
  /// Empty for one from the remote table: BadgePicture() then falls back to the badge's own.
  Picture profileSprite;
  Color badgeEffectColor = kClear;
  Picture tutorial3;

  const ProfileCustomizeData& GetProfileCustomize() const;
  Picture BadgePicture() const;
  /// The third step of the how-it-works popup.
  Picture TutorialPicture() const;
};

/// The album: its sets, the star shop's chests and the grand rewards. The sets and grand rewards are shipped in
/// data/collection_cards.json; the table "collection_card_rewards" gives the chests and the set rewards.
class CollectionCardData {
 public:
  /// Run r of a season pays entry r - 1.
  std::vector<ProfileReward> grandReward;
  /// In shop order; the collect condition is the price in stars.
  std::vector<LiveOpsReward> starChestReward;
  std::vector<CardSetData> cardSetData;

  /// The least of each that the screens rely on.
  static constexpr int kGrandRewards = 2;
  static constexpr int kGrandRewardItems = 2;
  static constexpr int kMaxGrandRewardItems = 8;
  static constexpr int kStarChests = 3;
  static constexpr int kLargestPack = 6;

  CollectionCardData();
  /// The registry's.
  static CollectionCardData& Get();

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  /// Rows of the table, grouped by their reward id. A group that breaks its limits is logged and the list that it
  /// would replace is kept. Throws only for a text that is not a list of rows.
  void UpdateFromJson(std::string_view json);
  /// Throws std::runtime_error for an album whose draws or screens would fail.
  void Check() const;

  const CardSetData* FindSet(std::string_view setId) const;
  const CardData* FindCard(std::string_view setId, std::string_view cardId) const;
  /// The entry of the run, clamped to the list; null when there is none.
  const ProfileReward* GrandRewardOfRun(int run) const;
  int SetIndex(std::string_view setId) const;
};

}  // namespace velmora
