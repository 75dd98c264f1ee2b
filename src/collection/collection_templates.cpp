#include "collection/collection_templates.h"

#include "collection/cinema/coffee_cinema_controller.h"
#include "collection/collect_token/collect_token_rules.h"
#include "collection/collect_token/live_ops_collect_token_button.h"
#include "collection/collect_token/live_ops_collect_token_controller.h"
#include "collection/collect_token/live_ops_collect_token_offer.h"
#include "collection/collect_token/live_ops_collect_token_ver2.h"
#include "collection/collection_event/collection_event_rules.h"
#include "collection/collection_event/live_ops_collection_event_button.h"
#include "collection/collection_event/live_ops_collection_event_controller.h"
#include "devtools/debug/debug_entries.h"
#include "home/buttons/home_slots.h"

namespace velmora {

void RegisterCollectionTemplates() {
  Templates::Register<LiveOpsCollectTokenController>();
  Templates::Register<LiveOpsCollectTokenOfferController>();
  Templates::Register<LiveOpsCollectTokenVer2Controller>();
  Templates::Register<LiveOpsCollectTokenVer2FinishedController>();
  Templates::Register<LiveOpsCollectionEventController>();
  Templates::Register<LiveOpsCollectionEventIntroController>();
  HomeSlots::Fill(HomeSlot::CollectToken, [](Node& button) { button.Build<LiveOpsCollectTokenButton>(); });
  ListenCollectTokenToPlay();
  Templates::Register<CoffeeCinemaController>();
  HomeSlots::Fill(HomeSlot::CoffeeCinema, [](Node& button) { button.Build<CoffeeCinemaButton>(); });
  HomeSlots::Fill(HomeSlot::CollectionEvent, [](Node& button) { button.Build<LiveOpsCollectionEventButton>(); });
  ListenCollectionEventToPlay();
  DebugEntries::AddEventLine(InGameEventType::CollectXToken, DebugEntries::Line::TimeAndUnlock);
}

}  // namespace velmora
