#include "collection/collection_templates.h"

#include "collection/collect_token/live_ops_collect_token_button.h"
#include "collection/collect_token/live_ops_collect_token_controller.h"
#include "collection/collect_token/live_ops_collect_token_offer.h"
#include "home/buttons/home_slots.h"

namespace velmora {

void RegisterCollectionTemplates() {
  Templates::Register<LiveOpsCollectTokenController>();
  Templates::Register<LiveOpsCollectTokenOfferController>();
  HomeSlots::Fill(HomeSlot::CollectToken, [](Node& button) { button.Build<LiveOpsCollectTokenButton>(); });
}

}  // namespace velmora
