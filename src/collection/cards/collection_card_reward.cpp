/*
 * Draws the cards of a pack, credits them to the player's save and queues the screens that show
 * them. ClaimReward brings the progress up to date, lets RandomPack choose distinct cards, adds
 * them one by one and pays each set that they complete. The opening then waits in packOpenList
 * until AddScreenOpenPack or OpenAllWaitingPacks takes it, so the cards are owned before they are
 * seen. A set's reward may hold another pack, so a claim can run inside a claim.
 */
#include "collection/cards/collection_card_reward.h"

#include "collection/cards/collection_card_reward_screen.h"
#include "collection/cards/collection_card_rules.h"
#include "config/const.h"
#include "core/user.h"
#include "schedule/claim.h"
#include "services/analytics/vl_analytics.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr int kPercent = 100;
constexpr float kFirstCardLeast = 34.36f;
// From this count of purple packs the first card may come from the cards not owned; from
// kSurePityPacks on it does so for certain.
constexpr int kPityFromPacks = 3;
constexpr int kSurePityPacks = 5;
// In star order: entry 0 is the rate of one star. GetStarByRate relies on this order.
constexpr std::array kRates{CollectionCardReward::CARD_1_STAR_RATE, CollectionCardReward::CARD_2_STAR_RATE,
                            CollectionCardReward::CARD_3_STAR_RATE, CollectionCardReward::CARD_4_STAR_RATE,
                            CollectionCardReward::CARD_5_STAR_RATE};

// Whole rolls from 0 to 99: the integer range leaves out its upper end, as the candidate index in
// RandomPack also needs.
int IntegerRollClass() { return CollectionCardReward::GetStarByRate(float(Random::Range(0, kPercent))); }
// A fractional roll that starts at 34.36, so the classes whose thresholds end below that cannot
// come up.
int FirstCardRollClass() {
  return CollectionCardReward::GetStarByRate(Random::Range(kFirstCardLeast, float(kPercent)));
}

// The card id is enough, since it is unique over the whole album.
bool Holds(const CollectionCardReward::DrawList& list, const std::string& cardId) {
  return std::ranges::find(list, cardId, &CollectionCardReward::DrawList::value_type::first) != list.end();
}

/// Whether this draw could still give a card that the pack lacks: from its star classes, or from the cards not owned.
bool CanDrawOutside(const CollectionCardReward::DrawList& pack, int leastClass, bool mayDrawNotOwned) {
  // Looks through each class that the roll could reach. RandomPack asks this before drawing,
  // because its loop repeats a failed draw and would never end once no new card is left.
  for (int star = leastClass; star <= CollectionCardReward::kRareClass; ++star) {
    for (const auto& [card, set] : CollectionCardReward::GetAllCardListByStar(star, false)) {
      if (!Holds(pack, card)) return true;
    }
  }
  if (!mayDrawNotOwned) return false;
  // With nothing missing, this call falls back to the least class, whose cards the loop above has
  // already found in the pack.
  for (const auto& [card, set] : CollectionCardReward::GetNotOwnerCardListByStar(leastClass)) {
    if (!Holds(pack, card)) return true;
  }
  return false;
}

std::string PackName(PackCardType type) { return EnumName(type); }

}  // namespace

// Adds up the rates until the sum reaches the roll. Were the first two rates 30 and 25, a roll of
// 40 would pass 30 and stop at 55, giving two stars. A roll exactly on a threshold belongs to the
// lower class.
int CollectionCardReward::GetStarByRate(float rate) {
  float threshold = 0;
  for (int star = 1; star <= int(kRates.size()); ++star) {
    threshold += kRates[star - 1];
    if (rate <= threshold) return star;
  }
  // Reached when the roll lies above the sum of the rates, for instance after float rounding.
  return kRareClass;
}

// The return after the switch serves a value outside the enum, which counts as a Brown pack.
int CollectionCardReward::GetNumCardByPackType(PackCardType type) {
  switch (type) {
    case PackCardType::Brown: return NUM_CARD_BROWN_PACK;
    case PackCardType::Green: return NUM_CARD_GREEN_PACK;
    case PackCardType::Blue: return NUM_CARD_BLUE_PACK;
    case PackCardType::Purple: return NUM_CARD_PURPLE_PACK;
    case PackCardType::Red: return NUM_CARD_RED_PACK;
  }
  return NUM_CARD_BROWN_PACK;
}

CollectionCardReward::DrawList CollectionCardReward::GetAllCardListByStar(int star, bool hasDecidedCard) {
  DrawList list;
  for (const CardSetData& set : CollectionCardData::Get().cardSetData) {
    for (const CardData& card : set.cardData) {
      const bool isDecided = card.cardRateType == CardRateType::Decided;
      // The rare class goes by rarity, whatever the card's stars, and leaves out Decided cards
      // even if the flag is set. The other classes go by stars and leave out rare and Decided
      // cards unless the flag admits both. A rare card of four stars is thus drawn as a rare one,
      // not among the ordinary four-star cards.
      const bool fits = star == kRareClass
                            ? card.IsRare() && !isDecided
                            : card.cardStar == star && (hasDecidedCard || (!isDecided && !card.IsRare()));
      if (fits) list.emplace_back(card.cardId, set.cardSetId);
    }
  }
  return list;
}

// Walks the saved progress, not the album, so a card needs an entry with quantity 0 to count as
// missing; ClaimReward syncs the progress first. Decided cards are included, which is how they can
// be drawn.
CollectionCardReward::DrawList CollectionCardReward::GetNotOwnerCardListByStar(int star) {
  DrawList list;
  const CollectionCardData& album = CollectionCardData::Get();
  for (const auto& [setId, cards] : User::data->collection_card_progress) {
    for (const auto& [cardId, progress] : cards) {
      // A card that the album no longer holds cannot be shown.
      if (progress.quantity == 0 && album.FindCard(setId, cardId)) list.emplace_back(cardId, setId);
    }
  }
  // The star matters only here, when the player lacks no card; otherwise a missing card of any
  // star may come.
  return list.empty() ? GetAllCardListByStar(star, false) : list;
}

CollectionCardReward::DrawList CollectionCardReward::ListRandomCardNormalPack(int) {
  return GetAllCardListByStar(IntegerRollClass(), false);
}

CollectionCardReward::DrawList CollectionCardReward::ListRandomCardRedPack(int drawIndex) {
  // The first card comes from those that the player lacks, with no chance involved; the rolled
  // class is just the fallback for a full album.
  if (drawIndex == 0) return GetNotOwnerCardListByStar(FirstCardRollClass());
  return GetAllCardListByStar(IntegerRollClass(), false);
}

CollectionCardReward::DrawList CollectionCardReward::ListRandomCardPurplePack(int drawIndex) {
  if (drawIndex != 0) return GetAllCardListByStar(IntegerRollClass(), false);
  const int star = FirstCardRollClass();
  const int packs = User::data->collection_card_open_purple_pack_time;
  // Two packs or fewer give no help, a count of 3 or 4 rolls against its own rate, and 5 or more
  // is certain.
  bool isPity = packs >= kSurePityPacks;
  if (packs == kPityFromPacks) isPity = Random::Range(0, kPercent) <= PURPLE_PACK_3_TIMES_RATE;
  if (packs == kPityFromPacks + 1) isPity = Random::Range(0, kPercent) <= PURPLE_PACK_4_TIMES_RATE;
  return isPity ? GetNotOwnerCardListByStar(star) : GetAllCardListByStar(star, false);
}

CollectionCardReward::DrawList CollectionCardReward::RandomPack(PackCardType type) {
  const int count = GetNumCardByPackType(type);
  // Comes before the count is read, both below and in ListRandomCardPurplePack, so that the two
  // see the same value.
  if (type == PackCardType::Purple) CountPurplePack();
  // The first card of these two never has one star, and may be one that the player lacks.
  const bool hasFirstCardRoll = type == PackCardType::Red || type == PackCardType::Purple;
  // Must agree with what the red and purple lists can return, or the check below would stop a pack
  // too early or let the loop run on. For the other kinds the value has no effect, as they have no
  // first-card roll.
  const bool hasNotOwnedDraw =
      type == PackCardType::Red || User::data->collection_card_open_purple_pack_time >= kPityFromPacks;
  DrawList pack;
  while (int(pack.size()) < count) {
    // The number of cards held so far, so a repeated draw keeps its index and the first card's
    // special roll stays in force until a card is found.
    const int draw = int(pack.size());
    const bool isFirstCardRoll = hasFirstCardRoll && draw == 0;
    if (!CanDrawOutside(pack, isFirstCardRoll ? 2 : 1, isFirstCardRoll && hasNotOwnedDraw)) {
      Log::Error("VL: the {} pack stops at {} of its {} cards: the album has no other card to draw", PackName(type),
                 pack.size(), count);
      // The pack returned is shorter than its kind promises, and may be empty.
      break;
    }
    const DrawList candidates = type == PackCardType::Red      ? ListRandomCardRedPack(draw)
                                : type == PackCardType::Purple ? ListRandomCardPurplePack(draw)
                                                               : ListRandomCardNormalPack(draw);
    // An empty class, or a card already in the pack, draws again.
    if (candidates.empty()) continue;
    const auto& picked = candidates[Random::Range(0, int(candidates.size()))];
    // Cards within one pack are distinct; a copy of a card owned from before is allowed.
    if (!Holds(pack, picked.first)) pack.push_back(picked);
  }
  return pack;
}

// Credits the cards and queues the opening, but shows nothing itself.
void CollectionCardReward::ClaimReward(PackCardType type) {
  SyncCollectionCardProgress();
  const CollectionCardData& album = CollectionCardData::Get();
  const DrawList drawn = RandomPack(type);
  PackOpenData opening{.type = type};
  for (const auto& [cardId, setId] : drawn) {
    // The lookups can be followed directly because each drawn pair was taken from the album or
    // checked against it.
    opening.listCardSetData.push_back(*album.FindSet(setId));
    opening.listCardData.push_back(*album.FindCard(setId, cardId));
  }
  const UserData& user = *User::data;
  for (const auto& [cardId, setId] : drawn) {
    AddCollectionCardProgress(cardId, setId);
    // Looked up after the card is added, so a quantity of 1 means a first copy. In a purple pack
    // such a card resets the count from any position, not just the first.
    const auto* set = user.collection_card_progress.Find(setId);
    const CollectionCardProgress* card = set ? set->Find(cardId) : nullptr;
    if (type == PackCardType::Purple && card && card->quantity == 1) {
      ResetPurplePackCount();
    }
    // Checked after each card, since one pack can complete more than one set.
    if (!CheckCanClaimSetCardReward(setId)) continue;
    // SetIndex counts from 0, so index 0 is reported as "Collection Card Set 1".
    const std::string milestone = fmt::format("Collection Card Set {}", album.SetIndex(setId) + 1);
    // A pack inside the reward opens within this one, so its screen comes first. The set's reward lands in the save
    // of this pack's cards, which its caller makes: a save here would keep the cards drawn so far and lose the rest.
    CreditClaim([setId] { MarkCardSetRewardPaid(setId); }, album.FindSet(setId)->rewardList, COLLECTION_CARD_NAME);
    PushCollectionCardMilestonesAnalytic(milestone);
    PushCollectionCardMilestonesClaimedAnalytic(milestone);
  }
  VL_Analytics::LiveOpsCurrencyTransaction(user.collection_card_id, COLLECTION_CARD_NAME, Const::CARDS_CURRENCY,
                                           GetNumCardByPackType(type),
                                           fmt::format(COLLECTION_CARD_PACK_SOURCE_FORMAT, PackName(type)),
                                           user.collection_card_current_card_quantity, ActionType::auto_);
  // Queued after the loop, behind any pack that a set's reward has queued meanwhile. A pack
  // without cards gets no screen.
  if (!drawn.empty()) packOpenList.push_back(std::move(opening));
}

// Takes one opening from the front, so packs open in the order in which they were queued. It is
// removed before the screen is added, and the screen's setup holds its own copy. False means that
// nothing was waiting.
bool CollectionCardReward::AddScreenOpenPack(bool isTutorial) {
  if (packOpenList.empty()) return false;
  PackOpenData opening = std::move(packOpenList.front());
  packOpenList.pop_front();
  ScreenManager::Add<CollectionCardRewardScreen>(
      {.showAnimation = "FadeShow", .hideAnimation = "FadeHide", .hasShield = false, .hideTopScreen = false},
      [opening, isTutorial](CollectionCardRewardScreen& screen) { screen.InitRewardScreen(opening, isTutorial); });
  return true;
}

void CollectionCardReward::OpenAllWaitingPacks() {
  while (!packOpenList.empty()) AddScreenOpenPack(false);
}

}  // namespace velmora
