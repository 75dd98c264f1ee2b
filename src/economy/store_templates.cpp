/*
 * Fills the template registry with the store, mini store and offer screens in a single call. Eight
 * controllers register by type alone; the two deals share one controller class and register by
 * name.
 */
#include "economy/store_templates.h"

#include "economy/mini_stores/mini_coin_store_controller.h"
#include "economy/mini_stores/mini_lives_store_controller.h"
#include "economy/mini_stores/mini_ticket_store_controller.h"
#include "economy/offers/deal_event_controller.h"
#include "economy/offers/no_ads_controller.h"
#include "economy/offers/starter_pack_controller.h"
#include "economy/offers/thematic_offer_controller.h"
#include "economy/reward_chain/joy_bundles_controller.h"
#include "economy/store/store_controller.h"

namespace velmora {

void RegisterStoreTemplates() {
  Templates::Register<StoreController>();
  Templates::Register<MiniCoinStoreController>();
  Templates::Register<MiniLivesStoreController>();
  Templates::Register<MiniTicketStoreController>();
  Templates::Register<NoAdsController>();
  Templates::Register<StarterPackController>();
  Templates::Register<ThematicOfferController>();
  Templates::Register<JoyBundlesController>();
  // Both deals are built from DealEventController, so the type alone could not tell them apart:
  // each gets its own name, and its own tone.
  Templates::Register(DealEventController::kItalyDeal, TemplateOf<DealEventController>(kit::Tone::Go));
  Templates::Register(DealEventController::kFranceDeal, TemplateOf<DealEventController>(kit::Tone::Video));
}

}  // namespace velmora
