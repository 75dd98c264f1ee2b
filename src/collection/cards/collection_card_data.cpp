/*
 * Loads the card album and its rewards, checks them and answers lookups. The constructor takes
 * sets, cards and grand rewards from the album file, then sends the rewards table through
 * UpdateFromJson, which sorts rows into groups and has ApplyGroup replace one group at a time. The
 * album has to come first, because set rewards are attached to sets that already exist. A group
 * that fails its check is logged and the earlier values stay, while a failure in the closing Check
 * throws out of the constructor.
 */
#include "collection/cards/collection_card_data.h"
#include "config/registry/checked_table.h"

#include <map>
#include <set>

#include "config/const.h"
#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"
#include "core/user.h"
#include "home/profile/profile_customize_data.h"

namespace velmora {
namespace {

constexpr char kAlbumFile[] = "collection_cards.json";
constexpr char kRewardsFile[] = "economy/collection_card_rewards.json";

// These are the values of rewardId in the table. Rows with another id, -1 included, pass through
// ApplyGroup without effect.
enum RewardGroup { kGrandGroup = 0, kChestGroup = 1, kSetGroup = 2 };

// One row of the rewards table. Which optional field counts depends on the group: profileRewardId
// is read for grand rewards and collectCondition for chests, and either becomes 0 when it is
// absent.
struct RemoteCollectionCardReward : RemoteEconomyData {
  int rewardId = -1;
  int checkPoint = 0;
  std::string profileRewardType;
  std::optional<int> profileRewardId;
  std::optional<int> collectCondition;

  STORED_FIELDS_AFTER(RemoteEconomyData, rewardId, checkPoint, profileRewardType, profileRewardId, collectCondition)
  // A row of no group keeps -1.
  FIELD_LIMITS_AFTER(RemoteEconomyData, {"rewardId", Limits::Between(-1, Limits::AnyInt().most)},
                     {"checkPoint", Limits::Count()}, {"profileRewardId", Limits::Count()},
                     {"collectCondition", Limits::Count()})
};

// The shipped album, as its file holds it.
struct CardFile {
  std::string key, id, image;
  int stars = 1;
  bool rare = false;
  bool decided = false;

  STORED_FIELDS(key, id, image, stars, rare, decided)
};

struct SetFile {
  std::string key, id, icon, color;
  std::vector<CardFile> cards;

  STORED_FIELDS(key, id, icon, color, cards)
};

struct GrandFile {
  std::string name;
  int badge = 0;
  std::string sprite, glow, tutorial;
  std::vector<InGameItem> items;

  STORED_FIELDS(name, badge, sprite, glow, tutorial, items)
};

struct AlbumFile {
  std::vector<SetFile> sets;
  std::vector<GrandFile> grandRewards;

  STORED_FIELDS(sets, grandRewards)
};

// Takes exactly seven characters with a leading #, so "#f0604a" gives 0xf0604a. Short forms and an
// alpha part are refused.
Color ColorOf(const std::string& hex) {
  if (hex.size() != 7 || hex[0] != '#') throw JsonShapeError("\"" + hex + "\" is not a colour such as #f0604a");
  return Color::Hex(std::stoul(hex.substr(1), nullptr, 16));
}

std::string Named(std::string_view prefix, int checkPoint) { return fmt::format("{} {}", prefix, checkPoint); }

// More rewards than runs are accepted, fewer are not. The item count of each must lie within the
// two limits, both included.
void CheckGrandRewards(const std::vector<ProfileReward>& rewards) {
  if (rewards.size() < CollectionCardData::kGrandRewards) {
    throw std::runtime_error(fmt::format("it has {} grand rewards, fewer than the {} runs of a season", rewards.size(),
                                         CollectionCardData::kGrandRewards));
  }
  for (const ProfileReward& reward : rewards) {
    const size_t items = reward.inGameItemList.size();
    if (items < CollectionCardData::kGrandRewardItems || items > CollectionCardData::kMaxGrandRewardItems) {
      throw std::runtime_error(fmt::format("the grand reward \"{}\" has {} items, not {} to {}", reward.name, items,
                                           CollectionCardData::kGrandRewardItems,
                                           CollectionCardData::kMaxGrandRewardItems));
    }
  }
}

void CheckChests(const std::vector<LiveOpsReward>& chests) {
  if (chests.size() < CollectionCardData::kStarChests) {
    throw std::runtime_error(
        fmt::format("it has {} star chests for the shop's {}", chests.size(), CollectionCardData::kStarChests));
  }
  for (const LiveOpsReward& chest : chests) {
    if (chest.inGameItemList.empty()) throw std::runtime_error(fmt::format("the chest \"{}\" is empty", chest.name));
    // A price of 0 passes, and that is also what a row without collectCondition gets.
    if (chest.collectCondition < 0)
      throw std::runtime_error(fmt::format("the chest \"{}\" costs less than 0", chest.name));
  }
}

/// Applies one group of rows, or logs why not and keeps what the data object had.
void ApplyGroup(int group, const std::vector<RemoteCollectionCardReward>& rows, CollectionCardData& data) {
  // Each branch builds its rewards in a local list, checks it and only then moves it into the data
  // object. An exception on the way therefore leaves the group exactly as it was, never half
  // replaced.
  try {
    if (group == kGrandGroup) {
      std::vector<ProfileReward> rewards;
      for (const auto& row : rows) {
        ProfileReward& reward =
            rewards.emplace_back(Named(COLLECTION_CARD_GRAND_REWARD_SOURCE, row.checkPoint), row.ToInGameItemList());
        // Only the badge id is carried over from a row. Without a sprite of its own, such a reward
        // shows the picture of its profile badge, through BadgePicture.
        reward.profileRewardId = row.profileRewardId.value_or(0);
      }
      CheckGrandRewards(rewards);
      data.grandReward = std::move(rewards);
    } else if (group == kChestGroup) {
      std::vector<LiveOpsReward> chests;
      for (const auto& row : rows) {
        LiveOpsReward& chest = chests.emplace_back();
        chest.name = Named(COLLECTION_CARD_STAR_CHEST_REWARD_SOURCE, row.checkPoint);
        chest.inGameItemList = row.ToInGameItemList();
        chest.collectCondition = row.collectCondition.value_or(0);
      }
      CheckChests(chests);
      data.starChestReward = std::move(chests);
    } else if (group == kSetGroup) {
      // Fewer rows than sets are allowed, but more would have no set to go to.
      if (rows.size() > data.cardSetData.size()) {
        throw std::runtime_error(
            fmt::format("it has {} set rewards for {} sets", rows.size(), data.cardSetData.size()));
      }
      std::vector<InGameItemData> rewards;
      for (const auto& row : rows) {
        rewards.emplace_back(Named(COLLECTION_CARD_SET_REWARD_SOURCE, row.checkPoint), row.ToInGameItemList());
        if (rewards.back().inGameItemList.empty()) {
          throw std::runtime_error(fmt::format("the set reward {} has no item", row.checkPoint));
        }
      }
      // Rows are matched to sets by position and not by checkPoint. Three rows for twelve sets
      // change the first three, and the others keep the rewards they had.
      for (size_t i = 0; i < rewards.size(); ++i) data.cardSetData[i].rewardList = std::move(rewards[i]);
    }
  } catch (const std::exception& error) {
    Log::Warning("VL: the group {} of the table \"collection_card_rewards\" was not used, the previous one is kept: {}",
                 group, EscapedForLog(error.what()));
  }
}

}  // namespace

// Relies on the pack items standing next to each other in the same order as PackCardType: the item
// two after brownPack gives pack 2. An item outside that range is clamped to the nearest end, not
// refused.
PackCardType PackCardTypeOf(InGameItemType item) {
  return PackCardType(std::clamp(int(item) - int(InGameItemType::brownPack), 0, int(PackCardType::Red)));
}

// The inverse of PackCardTypeOf for the pack types, resting on the same order of the two enums;
// there is no clamp here.
InGameItemType ItemTypeOf(PackCardType pack) { return InGameItemType(int(InGameItemType::brownPack) + int(pack)); }

const ProfileCustomizeData& ProfileReward::GetProfileCustomize() const {
  return ProfileCustomizeListData::Get().GetBadgeDataById(profileRewardId);
}

Picture ProfileReward::BadgePicture() const {
  return profileSprite ? profileSprite : Picture(GetProfileCustomize().m_Sprite);
}

// Falls back in steps: the tutorial picture, then the reward's own sprite, then the sprite of its
// profile badge.
Picture ProfileReward::TutorialPicture() const { return tutorial3 ? tutorial3 : BadgePicture(); }

CollectionCardData::CollectionCardData() {
  const auto album = ReadDataFile<AlbumFile>(kAlbumFile);
  for (const SetFile& set : album.sets) {
    CardSetData& data = cardSetData.emplace_back();
    data.cardSetKey = set.key;
    data.cardSetId = set.id;
    data.cardSetIcon = set.icon;
    data.cardSetColor = ColorOf(set.color);
    for (const CardFile& card : set.cards) {
      data.cardData.push_back({.cardKey = card.key,
                               .cardId = card.id,
                               .cardStar = card.stars,
                               .cardImage = card.image,
                               .cardType = card.rare ? CardType::Rare : CardType::Normal,
                               .cardRateType = card.decided ? CardRateType::Decided : CardRateType::Normal});
    }
  }
  for (const GrandFile& grand : album.grandRewards) {
    ProfileReward& reward = grandReward.emplace_back(grand.name, grand.items);
    reward.profileRewardId = grand.badge;
    reward.profileSprite = grand.sprite;
    reward.badgeEffectColor = ColorOf(grand.glow);
    reward.tutorial3 = grand.tutorial;
  }
  // A valid grand group in this table replaces the grand rewards just read from the album.
  UpdateFromJson(ReadDataText(kRewardsFile));
  // The album file supplies no star chests, so they depend on the table, and a shortage of them
  // surfaces here as an exception.
  Check();
}

CollectionCardData& CollectionCardData::Get() { return SOManager::instance->Data<CollectionCardData>(); }

TableDeclaration CollectionCardData::Declaration() { return DeclareRows<RemoteCollectionCardReward>(200); }

void CollectionCardData::UpdateFromJson(std::string_view json) {
  // The whole text is parsed before any group is applied, so a parse error that throws changes
  // nothing.
  const auto rows = ParseJson<std::vector<RemoteCollectionCardReward>>(json);
  // Groups go in the order in which their ids first occur, their rows in the order of the text.
  std::vector<std::pair<int, std::vector<RemoteCollectionCardReward>>> groups;
  for (const auto& row : rows) {
    // A linear search keeps the order of first occurrence, which a map would lose: the ids 2, 0,
    // 2, 1 give the groups 2 with two rows, then 0, then 1.
    auto group = std::ranges::find(groups, row.rewardId, &decltype(groups)::value_type::first);
    if (group == groups.end()) group = groups.insert(groups.end(), {row.rewardId, {}});
    group->second.push_back(row);
  }
  // Groups stand alone, so one that is refused does not hold back the next.
  for (const auto& [group, groupRows] : groups) ApplyGroup(group, groupRows, *this);
}

// Makes sure that cards can be drawn from the album at all: a plain card for each star from 1 to
// 5, at least one rare card, and enough cards for the largest pack. Ids must be unique too, card
// ids across all sets and not just within one.
void CollectionCardData::Check() const {
  CheckGrandRewards(grandReward);
  CheckChests(starChestReward);
  std::set<std::string> setIds, cardIds;
  int drawable = 0;
  std::array<bool, 5> hasPlainStar{};
  bool hasRare = false;
  for (const CardSetData& set : cardSetData) {
    if (!setIds.insert(set.cardSetId).second) throw std::runtime_error("two sets have the id " + set.cardSetId);
    if (set.cardData.empty()) throw std::runtime_error("the set " + set.cardSetId + " has no card");
    for (const CardData& card : set.cardData) {
      if (!cardIds.insert(card.cardId).second) throw std::runtime_error("two cards have the id " + card.cardId);
      if (card.cardStar < 1 || card.cardStar > 5) {
        throw std::runtime_error(fmt::format("the card {} has {} stars", card.cardId, card.cardStar));
      }
      // A Decided card must still have a unique id and a valid star count, but it does not count
      // as one that can be drawn.
      if (card.cardRateType == CardRateType::Decided) continue;
      ++drawable;
      if (card.IsRare()) {
        hasRare = true;
      } else {
        // The range check above keeps this index between 0 and 4.
        hasPlainStar[card.cardStar - 1] = true;
      }
    }
  }
  for (int star = 1; star <= 5; ++star) {
    if (!hasPlainStar[star - 1]) throw std::runtime_error(fmt::format("no plain card has {} stars", star));
  }
  if (!hasRare) throw std::runtime_error("no rare card can be drawn");
  if (drawable < kLargestPack) throw std::runtime_error("fewer cards can be drawn than a pack holds");
}

// Answers null for an unknown id. The pointer leads into cardSetData, so it holds only as long as
// that vector is not resized or replaced.
const CardSetData* CollectionCardData::FindSet(std::string_view setId) const {
  const auto set = std::ranges::find(cardSetData, setId, &CardSetData::cardSetId);
  return set != cardSetData.end() ? &*set : nullptr;
}

// Searches the named set only; a card that belongs to another set gives null, as an unknown set
// does.
const CardData* CollectionCardData::FindCard(std::string_view setId, std::string_view cardId) const {
  const CardSetData* set = FindSet(setId);
  if (!set) return nullptr;
  const auto card = std::ranges::find(set->cardData, cardId, &CardData::cardId);
  return card != set->cardData.end() ? &*card : nullptr;
}

// Runs count from 1. With three rewards, run 1 gives the first and run 5 still the third, while
// run 0 gives the first. The pointer must not be kept across an update, which may replace the
// list.
const ProfileReward* CollectionCardData::GrandRewardOfRun(int run) const {
  // Has to come before the clamp, whose upper bound would be -1 for an empty list.
  if (grandReward.empty()) return nullptr;
  return &grandReward[std::clamp(run - 1, 0, int(grandReward.size()) - 1)];
}

// Counts from 0 in album order; -1 means that no set has the id, so a caller has to test for it
// before indexing.
int CollectionCardData::SetIndex(std::string_view setId) const {
  const auto set = std::ranges::find(cardSetData, setId, &CardSetData::cardSetId);
  return set != cardSetData.end() ? int(set - cardSetData.begin()) : -1;
}

}  // namespace velmora
