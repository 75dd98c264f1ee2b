#include "collection/cards/cards_templates.h"

#include "collection/cards/collection_card_reward_screen.h"
#include "collection/cards/collection_card_set_reward_screen.h"
#include "collection/cards/live_ops_collection_card_controller.h"
#include "collection/cards/live_ops_collection_set_view_controller.h"
#include "devtools/debug/debug_entries.h"

namespace velmora {

void RegisterCardsTemplates() {
  Templates::Register<CollectionCardRewardScreen>();
  Templates::Register<CollectionCardSetRewardScreen>();
  Templates::Register<CollectionCardGrandRewardScreen>();
  Templates::Register<LiveOpsCollectionCardStarShopController>();
  Templates::Register<LiveOpsCollectionSetViewController>();
  DebugEntries::AddEventLine(InGameEventType::CollectionCard, DebugEntries::Line::UnlockOnly);
}

void BuildCollectionPage(Node& root, float bottomInset) { root.Build<LiveOpsCollectionCardController>(bottomInset); }

}  // namespace velmora
