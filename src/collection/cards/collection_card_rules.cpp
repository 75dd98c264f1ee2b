/*
 * Keeps the saved state of the card collection: owned cards, star balance, paid sets and the
 * current run. A season or run start resets it, JoinCollectionCardRun opens the run with a free
 * pack, each drawn card passes through AddCollectionCardProgress, and the grand reward ends the
 * run. Everything reads and writes User::data, so order matters where one step clears a flag that
 * another tests. The small setters change memory only and leave saving to their caller.
 */
#include "collection/cards/collection_card_rules.h"

#include "collection/cards/collection_card_data.h"
#include "collection/cards/collection_card_reward.h"
#include "config/const.h"
#include "core/user.h"
#include "home/profile/profile_customize_data.h"
#include "home/profile/profile_rules.h"
#include "schedule/claim.h"
#include "schedule/event_manager.h"
#include "schedule/live_ops_reward.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {
namespace {

constexpr int kTotalMilestones = 16;

// Looks up without inserting, so asking about an unknown set or card leaves the save as it was and
// gives null.
const CollectionCardProgress* ProgressOf(const std::string& setId, const std::string& cardId) {
  const auto* set = User::data->collection_card_progress.Find(setId);
  return set ? set->Find(cardId) : nullptr;
}

bool IsOwned(const CardSetData& set, const CardData& card) {
  const CollectionCardProgress* progress = ProgressOf(set.cardSetId, card.cardId);
  // An entry alone proves nothing, because SyncCollectionCardProgress creates one for every
  // configured card; only the quantity counts.
  return progress && progress->quantity > 0;
}

int SecondsSinceJoin(DateTime until) {
  // A join time later than the given moment, as after a clock change, gives 0 and not a negative
  // duration.
  return int(std::max(0.0, (until - User::data->collection_card_join_timer).TotalSeconds()));
}

}  // namespace

int GetTotalCard() {
  int total = 0;
  for (const CardSetData& set : CollectionCardData::Get().cardSetData) total += int(set.cardData.size());
  return total;
}

int GetOwnedCardCount() {
  int owned = 0;
  for (const CardSetData& set : CollectionCardData::Get().cardSetData) owned += GetCurrentCollectedCardInSet(set);
  return owned;
}

// Before the grand reward only paid sets count; after it, every set entry counts, plus one. With
// 15 entries of which 4 are paid the result is 4, and 16 once the grand reward is taken.
int GetClaimedRewardAmount() {
  const UserData& user = *User::data;
  if (user.collection_card_grand_reward) return int(user.collection_card_set_reward.size()) + 1;
  return int(std::ranges::count_if(user.collection_card_set_reward, [](const auto& entry) { return entry.second; }));
}

int GetCurrentCollectedCardInSet(const CardSetData& set) {
  // Walks the configured cards, so saved progress for a card that is no longer in the set is
  // ignored.
  return int(std::ranges::count_if(set.cardData, [&](const CardData& card) { return IsOwned(set, card); }));
}

int GetNewCardCountInSet(const CardSetData& set) {
  return int(std::ranges::count_if(set.cardData, [&](const CardData& card) {
    const CollectionCardProgress* progress = ProgressOf(set.cardSetId, card.cardId);
    return progress && progress->isNew;
  }));
}

// A set without cards counts as complete, 0 of 0.
bool IsSetComplete(const CardSetData& set) { return GetCurrentCollectedCardInSet(set) == int(set.cardData.size()); }

// A set with no entry counts as unpaid, and an id that is not configured is refused. This only
// asks; MarkCardSetRewardPaid is what makes later calls return false.
bool CheckCanClaimSetCardReward(const std::string& setId) {
  const auto paid = User::data->collection_card_set_reward.find(setId);
  if (paid != User::data->collection_card_set_reward.end() && paid->second) return false;
  const CardSetData* set = CollectionCardData::Get().FindSet(setId);
  return set && IsSetComplete(*set);
}

bool IsGrandRewardDue() {
  const UserData& user = *User::data;
  return user.in_collection_card_time && !user.collection_card_grand_reward &&
         user.collection_card_current_card_quantity >= GetTotalCard();
}

// Starts a new run under the next id. The star balance survives unless isResetStar is set, and
// clearing first_appear lets JoinCollectionCardRun succeed again.
void RefreshCollectionCardEventData(bool isResetStar) {
  UserData& user = *User::data;
  if (isResetStar) user.collection_card_total_star = 0;
  user.collection_card_current_card_quantity = 0;
  ++user.collection_card_id;
  user.collection_card_set_reward.clear();
  user.collection_card_grand_reward = false;
  user.collection_card_open_purple_pack_time = 0;
  user.in_collection_card_time = false;
  user.collection_card_first_appear = false;
  user.collection_card_join_timer = Clock::Now();
  // With no current event the start and end times of the previous one stay.
  if (const auto event = EventManager::instance->GetCurrentEvent(InGameEventType::CollectionCard)) {
    user.collection_card_last_started_time = event->StartedTime();
    user.collection_card_last_ended_time = event->EndedTime();
  }
  user.collection_card_progress.clear();
  // Has to follow both clears, since it refills the maps with unpaid sets and empty cards.
  SyncCollectionCardProgress();
}

void SyncCollectionCardProgress() {
  UserData& user = *User::data;
  for (const CardSetData& set : CollectionCardData::Get().cardSetData) {
    // Adds only what is missing, so paid flags and quantities survive and the function can run
    // repeatedly.
    user.collection_card_set_reward.try_emplace(set.cardSetId, false);
    auto& cards = user.collection_card_progress[set.cardSetId];
    // The lookup is made for its side effect: it creates the card's entry.
    for (const CardData& card : set.cardData) cards[card.cardId];
  }
  // A count kept over another configuration would stand in the way of the grand reward, or give it early.
  user.collection_card_current_card_quantity = GetOwnedCardCount();
}

// Credits one drawn copy. The first raises the quantity from 0 to 1, counts towards the collection
// and is marked new; the second finds 1, pays its stars and makes it 2.
void AddCollectionCardProgress(const std::string& cardId, const std::string& setId) {
  UserData& user = *User::data;
  CollectionCardProgress& progress = user.collection_card_progress[setId][cardId];
  // Has to be tested before the increment below, or the first copy would already pay stars.
  if (progress.quantity > 0) {
    // A card that is not in the configuration brings no stars, though its quantity still grows.
    if (const CardData* card = CollectionCardData::Get().FindCard(setId, cardId)) {
      const int gained = card->DuplicateStars();
      user.collection_card_total_star = SaturatingAdd(user.collection_card_total_star, gained);
      VL_Analytics::LiveOpsCurrencyTransaction(user.collection_card_id, COLLECTION_CARD_NAME, Const::STARS_CURRENCY,
                                               gained, COLLECTION_CARD_NAME, user.collection_card_total_star,
                                               ActionType::auto_);
    }
  }
  if (progress.quantity++ == 0) {
    ++user.collection_card_current_card_quantity;
    progress.isNew = true;
  }
}

void ClearNewCards(const CardSetData& set) {
  auto* cards = User::data->collection_card_progress.Find(set.cardSetId);
  if (!cards) return;
  for (auto& [id, progress] : *cards) progress.isNew = false;
}

bool BuyStarChest(const LiveOpsReward& chest, int index) {
  const int cost = chest.collectCondition;
  // A balance equal to the price is enough; with less, nothing changes.
  if (User::data->collection_card_total_star < cost) return false;
  ClaimReward([cost] { User::data->collection_card_total_star -= cost; }, chest, COLLECTION_CARD_NAME,
              [cost, index] {
                VL_Analytics::LiveOpsCurrencyTransaction(User::data->collection_card_id, COLLECTION_CARD_NAME,
                                                         Const::STARS_CURRENCY, -cost,
                                                         fmt::format(COLLECTION_CARD_STAR_CHEST_SOURCE_FORMAT, index),
                                                         User::data->collection_card_total_star, ActionType::auto_);
              });
  return true;
}

void PushCollectionCardStartedAnalytic() {
  VL_Analytics::LiveOpsStart(User::data->collection_card_id, COLLECTION_CARD_NAME, kTotalMilestones,
                             COLLECTION_CARD_CURRENCY, ActionType::auto_);
}

void PushCollectionCardFinishedAnalytic() {
  UserData& user = *User::data;
  if (user.in_collection_card_time) {
    // A call long after the event's end still reports the time up to that end only.
    const DateTime end = std::min(user.collection_card_last_ended_time, Clock::Now());
    VL_Analytics::LiveOpsFinish(user.collection_card_id, COLLECTION_CARD_NAME, kTotalMilestones,
                                GetClaimedRewardAmount(), COLLECTION_CARD_CURRENCY, SecondsSinceJoin(end), -1,
                                ActionType::auto_, ActionType::auto_);
  }
  // Also the guard against a second report, as the next call finds no running event.
  user.in_collection_card_time = false;
}

void PushCollectionCardMilestonesAnalytic(const std::string& milestoneName) {
  const UserData& user = *User::data;
  VL_Analytics::LiveOpsMileStone(user.collection_card_id, COLLECTION_CARD_NAME, kTotalMilestones,
                                 GetClaimedRewardAmount(), milestoneName, COLLECTION_CARD_CURRENCY,
                                 SecondsSinceJoin(Clock::Now()), ActionType::auto_);
}

void PushCollectionCardMilestonesClaimedAnalytic(const std::string& milestoneName) {
  const UserData& user = *User::data;
  VL_Analytics::LiveOpsMilestoneClaimed(user.collection_card_id, COLLECTION_CARD_NAME, kTotalMilestones,
                                        GetClaimedRewardAmount(), milestoneName, COLLECTION_CARD_CURRENCY,
                                        SecondsSinceJoin(Clock::Now()), ActionType::auto_);
}

bool JoinCollectionCardRun() {
  UserData& user = *User::data;
  // One join for each run; the flag stays set until the next refresh, even after the run has
  // finished.
  if (user.collection_card_first_appear) return false;
  user.in_collection_card_time = true;
  user.collection_card_first_appear = true;
  ++user.collection_card_join_time;
  PushCollectionCardStartedAnalytic();
  CollectionCardReward::ClaimReward(PackCardType::Blue);
  // The pack's cards are not saved by ClaimReward, so this one save covers them and the join
  // flags.
  User::Save();
  return true;
}

// ClearNewCards resets the marks in memory; this writes them out.
void KeepCardsSeen() { User::Save(); }

void OpenCheatPack() {
  CollectionCardReward::ClaimReward(PackCardType::Purple);
  User::Save();
}

void StartCollectionCardSeason() {
  RefreshCollectionCardEventData(true);
  // The join count starts over with a season only; a new run within it keeps the count and the
  // stars.
  User::data->collection_card_join_time = 0;
  User::Save();
}

void StartCollectionCardRun() {
  RefreshCollectionCardEventData(false);
  User::Save();
}

bool PayCollectionGrandReward(const ProfileReward& reward) {
  UserData& user = *User::data;
  if (!user.in_collection_card_time || user.collection_card_grand_reward) return false;
  // Runs before the grand flag is set, so the report counts only the paid sets. It also clears
  // in_collection_card_time, which is why the test above has to come first.
  PushCollectionCardFinishedAnalytic();
  const ProfileCustomizeData badge = reward.GetProfileCustomize();
  ClaimReward(
      [&] {
        user.collection_card_grand_reward = true;
        user.current_badge_id = badge.m_Id;
        UnlockCustomize(badge);
      },
      reward, COLLECTION_CARD_NAME);
  return true;
}

void CountPurplePack() { ++User::data->collection_card_open_purple_pack_time; }

void ResetPurplePackCount() { User::data->collection_card_open_purple_pack_time = 0; }

// Creates the entry if the set has none yet.
void MarkCardSetRewardPaid(const std::string& setId) { User::data->collection_card_set_reward[setId] = true; }

}  // namespace velmora
