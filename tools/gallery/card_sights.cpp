// The card album's pictures: the start popup, a pack's opening, the album, its shop and set view, and its rewards.

#include "collection/cards/collection_card_data.h"
#include "collection/cards/collection_card_item.h"
#include "collection/cards/collection_card_reward.h"
#include "collection/cards/collection_card_rules.h"
#include "collection/cards/live_ops_collection_set_view_controller.h"
#include "config/const.h"
#include "core/localizes.h"
#include "core/user.h"
#include "gallery/sights.h"

namespace velmora {
namespace {

// Owns every card of the album but `missing`, which completes the first set.
void AlmostComplete(UserData& record, int missing) {
  // The record is made before the game, and with it the registry, has started.
  const CollectionCardData album;
  for (const CardSetData& set : album.cardSetData) {
    for (const CardData& card : set.cardData) record.collection_card_progress[set.cardSetId][card.cardId].quantity = 1;
  }
  const auto& first = album.cardSetData.front();
  for (int i = 0; i < missing; ++i) {
    record.collection_card_progress[first.cardSetId][first.cardData[i].cardId].quantity = 0;
  }
}

// The album is in reach; the offers that greet a player of this level wait for their own pictures.
void ReachAlbumOnly(Visit& visit) {
  visit.Reach({InGameEventType::CollectionCard});
  Visit::HoldBackOffers();
}

void ReachIntro(Visit& visit) {
  ReachAlbumOnly(visit);
  visit.Start(LEVEL_UNLOCK_COLLECTION_CARD);
  visit.UntilScene("Home");
  visit.UntilScreen("PopupIntro");
}

void ReachPack(Visit& visit) {
  ReachIntro(visit);
  visit.TapWhenShown("Start");
  visit.UntilScreen("CollectionCardRewardScreen");
}

void OpenPack(Visit& visit) {
  ReachPack(visit);
  visit.TapWhenShown("Continue");
  visit.WaitUntil("the cards", [&] { return visit.CanTap("Continue"); });
}

// The album, once the first pack has been opened and the how-it-works popup read.
void ReachAlbum(Visit& visit) {
  OpenPack(visit);
  visit.Tap("Continue");
  visit.UntilScreen("Information");
  visit.Back();
  visit.WaitUntil("the album", [&] { return visit.CanTap("StarShop"); });
}

void ReachSetView(Visit& visit) {
  ReachAlbum(visit);
  visit.Tap("Set_fruit");
  visit.UntilScreen("LiveOpsCollectionSetView");
}

// A started run with the album that `own` leaves, and a red pack, which leads with a card not owned, on screen.
void OpenRedPackInRun(Visit& visit, const std::function<void(UserData&)>& own) {
  ReachAlbumOnly(visit);
  visit.Start(LEVEL_UNLOCK_COLLECTION_CARD, [own](UserData& record) {
    // The first home visit of the season sets the run up; the record comes in as it would be saved after that.
    record.collection_card_first_appear = true;
    record.in_collection_card_time = true;
    record.collection_card_join_time = 1;
    record.collection_card_last_started_time = *DateTime::ParseIso("2025-03-01T00:00:00");
    record.collection_card_last_ended_time = *DateTime::ParseIso("2025-05-01T00:00:00");
    own(record);
    // As play would have left them: the sets owned whole are paid.
    for (const auto& [set, cards] : record.collection_card_progress) {
      record.collection_card_set_reward[set] =
          std::ranges::all_of(cards, [](const auto& card) { return card.second.quantity > 0; });
    }
  });
  visit.UntilScene("Home");
  visit.Wait(2);
  InGameItemData("Gallery", {{InGameItemType::redPack, 1}}).ConsumeInGameItem("Gallery");
  CollectionCardReward::AddScreenOpenPack(false);
  visit.UntilScreen("CollectionCardRewardScreen");
}

// A run that lacks only the fruit stand's five-star card, and the red pack that leads with it, cut open.
void CutPackWithFiveStars(Visit& visit) {
  OpenRedPackInRun(visit, [](UserData& record) {
    AlmostComplete(record, 0);
    record.collection_card_progress["fruit"]["banana"].quantity = 0;
  });
  visit.TapWhenShown("Continue");
}

// A run that lacks one card, and the bakery's bread unless `wholeAlbum`; the red pack's cards laid out.
void ReachLastPack(Visit& visit, bool wholeAlbum) {
  OpenRedPackInRun(visit, [wholeAlbum](UserData& record) {
    AlmostComplete(record, 1);
    if (!wholeAlbum) record.collection_card_progress["bakery"]["bread"].quantity = 0;
  });
  visit.TapWhenShown("Skip");
  visit.TapWhenShown("Continue");
}

}  // namespace

void AddCardSights(std::vector<Sight>& sights) {
  sights.insert(sights.end(),
                {
                    {"CollectionCardIntro", ReachIntro},
                    {"CollectionCardRewardScreen", ReachPack, 1.2f},
                    {"CollectionCardRewardScreenCards", OpenPack, 1},
                    // Face down, the five-star card already shows its arched outline; then face up.
                    {"CollectionCardRewardScreenBacks", CutPackWithFiveStars, 1.6f},
                    {"CollectionCardRewardScreenFiveStars", CutPackWithFiveStars, 6},
                    {"CollectionPage", ReachAlbum},
                    {"LiveOpsCollectionCardStarShop",
                     [](Visit& visit) {
                       ReachAlbum(visit);
                       visit.Tap("StarShop");
                       visit.UntilScreen("LiveOpsCollectionCardStarShop");
                     }},
                    {"LiveOpsCollectionSetView", ReachSetView},
                    {"LiveOpsCollectionSetViewCard",
                     [](Visit& visit) {
                       ReachSetView(visit);
                       visit.Tap("Card");
                     },
                     0.8f},
                    // A five-star card owned twice, enlarged: the curved kind's front.
                    {"LiveOpsCollectionSetViewCurvedCard",
                     [](Visit& visit) {
                       ReachAlbum(visit);
                       const auto& fruit = CollectionCardData::Get().cardSetData[2];
                       User::data->collection_card_progress[fruit.cardSetId][fruit.cardData.back().cardId] = {2, true};
                       visit.Tap("Set_" + fruit.cardSetId);
                       visit.UntilScreen("LiveOpsCollectionSetView");
                       visit.Wait(0.3f);
                       const auto view = Scenes::Find<LiveOpsCollectionSetViewController>();
                       for (const auto& card : view->node.FindAllInChildren<CollectionCardItem>()) {
                         if (card->GetCardData().cardStar == 5 && card->Quantity() > 0)
                           return view->ShowCardPopup(*card);
                       }
                     },
                     0.8f},
                    {"CollectionCardSetRewardScreen",
                     [](Visit& visit) {
                       ReachLastPack(visit, false);
                       visit.UntilScreen("CollectionCardSetRewardScreen");
                     },
                     3.5f},
                    {"CollectionCardGrandRewardScreen",
                     [](Visit& visit) {
                       ReachLastPack(visit, true);
                       visit.UntilScreen("CollectionCardSetRewardScreen");
                       visit.TapWhenShown("Continue");
                       visit.UntilScreen("CollectionCardGrandRewardScreen");
                       visit.WaitUntil("the chest",
                                       [&] { return visit.Shows(Localizes::Get(LocalizedKey::TAP_TO_OPEN)); });
                       visit.Tap("Open");
                     },
                     3},
                });
}

}  // namespace velmora
