// The collection events' pictures: the collect-token runs and their offer, the collection event and the coffee cinema.
// The card album's are in card_sights.cpp.

#include "collection/collect_token/collect_token_data.h"
#include "collection/collect_token/collect_token_rules.h"
#include "collection/collect_token/live_ops_collect_token_offer.h"
#include "collection/collect_token/live_ops_collect_token_ver2.h"
#include "collection/collection_event/collection_event_rules.h"
#include "config/const.h"
#include "core/user.h"
#include "gallery/sights.h"

namespace velmora {
namespace {

// A player of the collect-token run's unlock level, until the run greets with `screen`.
void MeetTokenRun(Visit& visit, std::string_view screen = "LiveOpsCollectToken") {
  Visit::HoldBackOffers();
  visit.Reach({InGameEventType::CollectXToken});
  visit.Start(LEVEL_UNLOCK_LIVE_OPS_COLLECT_TOKEN_EVENT);
  visit.UntilScreen(screen);
}

// At home in this week's collect-token run, which greets the player first, with tokens banked and milestones claimed.
void JoinTokenRun(Visit& visit, int tokens, int claimed) {
  MeetTokenRun(visit);
  visit.Back();
  visit.UntilNoScreen();
  User::data->live_ops_token = tokens;
  User::data->last_index_collect_live_ops_reward = claimed;
}

// On the last day of a run.
void OpenTokenOffer(Visit& visit) {
  visit.StartAtHome(kLevel);
  User::data->live_ops_token_time_remain = 50000;
  User::data->last_joined_collect_token_endedtime = Clock::Now().AddSeconds(50000);
  visit.OpenScreen<LiveOpsCollectTokenOfferController>([](LiveOpsCollectTokenOfferController& screen) {
    screen.Setup(*LiveOpsTokenEventData::Get().Find(EventName::CoffeeSmash), Const::TOKEN_PACK_ITEM);
  });
}

// The collection event's first run, whose introduction opens at its unlock level.
void MeetCollectionEvent(Visit& visit) {
  Visit::HoldBackOffers();
  visit.Reach({InGameEventType::CollectionEvent});
  visit.Start(LEVEL_UNLOCK_LIVE_OPS_COLLECTION_EVENT);
  visit.UntilScreen("LiveOpsCollectionEventIntro");
}

// The cinema's first cup set, whose opening plays first.
void OpenCinema(Visit& visit) {
  visit.StartAtHome(kLevel, [](UserData& record) { record.coffee_cinema_tutorial_completed = true; });
  visit.TapWhenShown("CoffeeCinema");
  visit.UntilScreen("CoffeeCinema");
}

}  // namespace

void AddCollectionSights(std::vector<Sight>& sights) {
  const std::vector<Sight> collection{
      {"LiveOpsCollectToken",
       [](Visit& visit) {
         Visit::HoldBackOffers();
         visit.Reach({InGameEventType::CollectXToken});
         visit.Start(LEVEL_UNLOCK_LIVE_OPS_COLLECT_TOKEN_EVENT);
         visit.UntilScreen("LiveOpsCollectToken");
       }},
      // The December run, in the Christmas theme.
      {"LiveOpsCollectTokenChristmas",
       [](Visit& visit) {
         visit.Skip((DateTime(2025, 12, 17, 10, 0, 0) - Clock::Now()).TotalSeconds());
         MeetTokenRun(visit);
       }},
      {"LiveOpsCollectTokenClaim",
       [](Visit& visit) {
         JoinTokenRun(visit, 95, 0);
         visit.TapWhenShown("CollectToken");
         visit.UntilScreen("LiveOpsCollectToken");
       },
       0.9f},
      // A level of the run: the theme's tokens ride the belt among the cups.
      {"LevelTokens",
       [](Visit& visit) {
         JoinTokenRun(visit, 12, -1);
         visit.TapWhenShown("PlayButton");
         visit.UntilReady();
       }},
      {"LiveOpsCollectTokenOffer", OpenTokenOffer},
      // Bought: the bundle's coins and the offer's tokens.
      {"LiveOpsCollectTokenOfferThanks",
       [](Visit& visit) {
         visit.Set("purchaseOutcome", R"("completed")");
         OpenTokenOffer(visit);
         visit.TapWhenShown("Buy");
         visit.UntilScreen("RewardPopup");
       },
       1},
      {"LiveOpsCollectTokenVer2",
       [](Visit& visit) {
         // A Wednesday of the Halloween run.
         visit.Skip((DateTime(2025, 10, 22, 10, 0, 0) - Clock::Now()).TotalSeconds());
         MeetTokenRun(visit, "LiveOpsCollectTokenVer2");
       }},
      {"LiveOpsCollectTokenVer2Finished",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         visit.OpenScreen<LiveOpsCollectTokenVer2FinishedController>(
             [](LiveOpsCollectTokenVer2FinishedController& screen) {
               screen.Init(LiveOpsTokenEventData::Get().Find(EventName::Halloween)->eventAsset);
             });
       }},
      {"LiveOpsCollectionEventIntro", MeetCollectionEvent},
      {"LiveOpsCollectionEvent",
       [](Visit& visit) {
         MeetCollectionEvent(visit);
         // Enough cups for the second milestone, so that the screen opens on a claim.
         User::data->live_ops_collection_event_progress = 170;
         User::data->last_index_collect_live_ops_collection_reward = 0;
         visit.TapWhenShown("Play");
         visit.UntilScreen("LiveOpsCollectionEvent");
       },
       0.8f},
      {"CoffeeCinemaOpening", OpenCinema, 2.4f},
      {"CoffeeCinema", OpenCinema, 8},
      {"CoffeeCinemaCup",
       [](Visit& visit) {
         visit.Set("advertOutcome", R"("reward")");
         OpenCinema(visit);
         visit.TapWhenShown("WatchVideo");
         visit.TapWhenShown("Cup 3");
       },
       1.2f},
  };
  sights.insert(sights.end(), collection.begin(), collection.end());
}

}  // namespace velmora
