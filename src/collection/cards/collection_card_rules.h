#pragma once

// The card album's rules on the player's record: a new season or run, a received card, the counts that the screens
// show, a star chest's purchase and the event's analytics. Those that save say so; the callers save the others.

#include <string>

namespace velmora {

/// The level from which the card album is offered. The remote event schedule may move it; it is never saved.
inline int LEVEL_UNLOCK_COLLECTION_CARD = 15;

/// The currency of its analytics, and the sources of its packs and star chests.
inline constexpr char COLLECTION_CARD_CURRENCY[] = "Card_collection";
inline constexpr char COLLECTION_CARD_STAR_CHEST_SOURCE_FORMAT[] = "CollectionCard Star Chest {0}";
inline constexpr char COLLECTION_CARD_PACK_SOURCE_FORMAT[] = "{0} Pack";

/// The event's name in analytics and as a reward source.
inline constexpr char COLLECTION_CARD_NAME[] = "Collection Card";

struct CardSetData;
struct LiveOpsReward;
class ProfileReward;

/// The cards of the album's configuration.
int GetTotalCard();
/// Distinct cards of the configuration that the player owns.
int GetOwnedCardCount();
/// The milestones reached in the run: every set paid, and the grand reward counting as all sixteen.
int GetClaimedRewardAmount();
/// Cards of the set owned at least once.
int GetCurrentCollectedCardInSet(const CardSetData& set);
/// Cards of the set received and not yet seen in the set view.
int GetNewCardCountInSet(const CardSetData& set);
/// Whether every card of the set is owned and its reward not yet paid.
bool CheckCanClaimSetCardReward(const std::string& setId);
/// Whether every card of the set is owned.
bool IsSetComplete(const CardSetData& set);
/// The whole album is owned and the run's grand reward is due.
bool IsGrandRewardDue();

/// The player starts the run that the intro offers: the run begins, and its first pack, a blue one, is opened in the
/// same save. False, with nothing changed, when the run has begun already.
bool JoinCollectionCardRun();
/// A new run: with `isResetStar` a new season, else the stars carry over.
void RefreshCollectionCardEventData(bool isResetStar);
/// Gives the saved album an entry for every set and card of the configuration, in album order, so that an update
/// of the album in mid-season adds its cards unowned. Entries that the configuration lacks stay, and count nowhere.
void SyncCollectionCardProgress();
/// Home meets a season that has begun since the last: a new run, its stars and its count of runs from nothing. Saves.
void StartCollectionCardSeason();
/// Home meets a season that the player has not joined: a new run that keeps the stars. Saves.
void StartCollectionCardRun();
/// Pays the full album's reward, once in the run: the badge worn and unlocked, and the items, in one save. False when
/// there is nothing to pay.
bool PayCollectionGrandReward(const ProfileReward& reward);
/// A purple pack is opened: one more towards the pack that surely brings a card that the player lacks. Inside the
/// grant of the pack, whose claim saves it.
void CountPurplePack();
/// A purple pack has brought a card that the player lacked: the count towards the sure one starts again. Inside the
/// grant of the pack, whose claim saves it.
void ResetPurplePackCount();
/// The set's reward is paid, inside the grant of the pack that completed it, whose claim saves it.
void MarkCardSetRewardPaid(const std::string& setId);
/// One received card: the first copy is new, each later one gives stars.
void AddCollectionCardProgress(const std::string& cardId, const std::string& setId);
/// Clears the NEW marks of a set.
void ClearNewCards(const CardSetData& set);
/// The album has been looked through: the NEW marks that it cleared are kept. Saves.
void KeepCardsSeen();
/// Opens a purple pack and saves, for the developers' key on the album.
void OpenCheatPack();

/// Buys the star chest at `index`, from 1, for its price in stars: the stars and the chest's items, packs opened
/// among them, land in one save, then the spend is reported. False, with nothing spent, when the stars fall short.
bool BuyStarChest(const LiveOpsReward& chest, int index);

void PushCollectionCardStartedAnalytic();
/// Sends only during a run, and ends it in every case.
void PushCollectionCardFinishedAnalytic();
void PushCollectionCardMilestonesAnalytic(const std::string& milestoneName);
void PushCollectionCardMilestonesClaimedAnalytic(const std::string& milestoneName);

}  // namespace velmora
