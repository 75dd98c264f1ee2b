/*
 * Connects the card collection to the registries of the app: its screens, its live event with
 * table, pack grants and home hooks, and its tab on the home screen. Nothing is shown or granted
 * here. The registered functions look up the current event, the waiting packs and the user's data
 * when they are called, so what they answer follows the state of that moment.
 */
#include "collection/cards/cards_templates.h"

#include "collection/cards/collection_card_data.h"
#include "collection/cards/collection_card_home.h"
#include "collection/cards/collection_card_reward.h"
#include "collection/cards/collection_card_reward_screen.h"
#include "collection/cards/collection_card_rules.h"
#include "collection/cards/collection_card_set_reward_screen.h"
#include "collection/cards/live_ops_collection_card_controller.h"
#include "collection/cards/live_ops_collection_set_view_controller.h"
#include "config/const.h"
#include "config/registry/live_events.h"
#include "core/user.h"
#include "devtools/debug/debug_entries.h"
#include "home/navigation/home_navigation_bar.h"
#include "home/navigation/home_tabs.h"
#include "schedule/event_manager.h"

namespace velmora {

void RegisterCardsTemplates() {
  Templates::Register<CollectionCardRewardScreen>();
  Templates::Register<CollectionCardSetRewardScreen>();
  Templates::Register<CollectionCardGrandRewardScreen>();
  Templates::Register<LiveOpsCollectionCardStarShopController>();
  Templates::Register<LiveOpsCollectionSetViewController>();
  // Passed as a function and not as a value, because a season can start or end after registration,
  // and EventManager::instance is read only when the question is asked.
  InGameItem::SetCardSeason(
      [] { return EventManager::instance->GetCurrentEvent(InGameEventType::CollectionCard).has_value(); });
  // One pack item opens one pack, whatever its amount; outside a season the item has become coins before it gets here.
  const InGameItem::Grant openPack = [](const InGameItem& item, const std::string&, const std::string&) {
    // The two string arguments are not used; the item type alone decides which pack opens.
    CollectionCardReward::ClaimReward(PackCardTypeOf(item.type));
  };
  // The unlock level is given by its address, so a reader of it sees the variable's current value.
  // All five pack types share the one grant, which works out the pack from the item. The home
  // hooks work on the list of waiting packs: as long as it has entries, holdsHomePopups answers
  // true.
  LiveEvents::Register({
      .kind = InGameEventType::CollectionCard,
      .unlockLevel = &LEVEL_UNLOCK_COLLECTION_CARD,
      .moveUnlock =
          [](int level, const UserData& user) {
            EventManager::MoveUnlockLevel(level, LEVEL_UNLOCK_COLLECTION_CARD, user.collection_card_last_ended_time);
          },
      .tables = {CheckedTable<CollectionCardData>(TableRank::kRewardChain + 10, "collection_card_rewards")},
      .intro = IntroType::CollectionCard,
      .grants = {{InGameItemType::brownPack, openPack},
                 {InGameItemType::greenPack, openPack},
                 {InGameItemType::bluePack, openPack},
                 {InGameItemType::purplePack, openPack},
                 {InGameItemType::redPack, openPack}},
      .greeting = HomeGreeting{GreetingRank::kLeague - 50, [] { CollectionCardGrandRewardScreen::Request(true); }},
      // Card openings come first at home; until they are shown nothing else opens by itself.
      .holdsHomePopups = [] { return !CollectionCardReward::packOpenList.empty(); },
      .refreshAtHome = [] { CollectionCardHome::Refresh(); },
      .openWaitingAtHome = [] { CollectionCardReward::OpenAllWaitingPacks(); },
      // The openings of the packs that a reward granted follow its presentation.
      .showWaitingRewards = [] { CollectionCardReward::AddScreenOpenPack(false); },
  });
  // The album is built in a child of the page, and the navigation bar's clearance goes through
  // BuildCollectionPage to the controller as its bottom inset.
  HomeTabs::Register({
      .view = TopView::COLLECTION,
      .pageName = "CollectionPage",
      .build = [](Node& page) { BuildCollectionPage(page.Child("Album"), HomeNavigationBar::kClearance); },
      .lockLater = [] { return CollectionCardHome::TabLock(); },
  });
  DebugEntries::AddEventLine(InGameEventType::CollectionCard, DebugEntries::Line::UnlockOnly);
}

void BuildCollectionPage(Node& root, float bottomInset) { root.Build<LiveOpsCollectionCardController>(bottomInset); }

}  // namespace velmora
