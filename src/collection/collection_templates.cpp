/*
 * Makes the collection features known to the rest of the game in a single call. It registers their
 * screen templates, then describes the token event, the collection event and the coffee cinema to
 * LiveEvents, and last connects two of them to play. The descriptions are mostly lambdas, which
 * read the player's record, the clock or the current theme when they are called, not at
 * registration. Those that look up a theme handle a null one, as there may be none at that moment.
 */
#include "collection/collection_templates.h"

#include "collection/cinema/coffee_cinema_controller.h"
#include "collection/cinema/coffee_cinema_data.h"
#include "collection/collect_token/collect_token_data.h"
#include "collection/collect_token/collect_token_rules.h"
#include "collection/collect_token/live_ops_collect_token_button.h"
#include "collection/collect_token/live_ops_collect_token_controller.h"
#include "collection/collect_token/live_ops_collect_token_offer.h"
#include "collection/collect_token/live_ops_collect_token_ver2.h"
#include "collection/collection_event/collection_event_data.h"
#include "collection/collection_event/collection_event_rules.h"
#include "collection/collection_event/live_ops_collection_event_button.h"
#include "collection/collection_event/live_ops_collection_event_controller.h"
#include "config/const.h"
#include "config/registry/live_events.h"
#include "core/user.h"
#include "devtools/debug/debug_entries.h"
#include "engine/host/clock.h"
#include "schedule/event_manager.h"
#include "schedule/weekly_events.h"

namespace velmora {

void RegisterCollectionTemplates() {
  Templates::Register<LiveOpsCollectTokenController>();
  Templates::Register<LiveOpsCollectTokenOfferController>();
  Templates::Register<LiveOpsCollectTokenVer2Controller>();
  Templates::Register<LiveOpsCollectTokenVer2FinishedController>();
  Templates::Register<LiveOpsCollectionEventController>();
  Templates::Register<LiveOpsCollectionEventIntroController>();
  Templates::Register<CoffeeCinemaController>();
  LiveEvents::Register({
      .kind = InGameEventType::CollectXToken,
      .analyticsName = COLLECT_TOKEN_NAME,
      .unlockLevel = &LEVEL_UNLOCK_LIVE_OPS_COLLECT_TOKEN_EVENT,
      .outlastsSwitchOff =
          [](const UserData& user) { return IsInsideJoinedWindow(InGameEventType::CollectXToken, user); },
      .hasUnseenProgress =
          [](const UserData& user) { return user.live_ops_token_last_open_home != user.live_ops_token; },
      .tables = {CheckedTable<LiveOpsTokenEventData>(TableRank::kStore + 20, "collect_token_rewards")},
      .homeSlot = HomeSlot{HomeColumn::Left, 50, "CollectToken"},
      .homeButton = [](Node& button) { button.Build<LiveOpsCollectTokenButton>(); },
      .greetsAtUnlock = true,
      .isNews = [](const UserData& user) -> std::optional<bool> {
        // Answers either true or nothing, never false: a run that is not new leaves the question
        // open.
        if (IsNewTokenRun(user)) return true;
        return std::nullopt;
      },
      .beltTokens = []() -> std::optional<BeltTokens> {
        // The belt asks for the level's theme, while the counter picture and the stake below ask
        // for the current one. Without a theme there are no belt tokens.
        const LiveOpsTokenEventRewardData* theme = TokenThemeForLevel();
        if (!theme) return std::nullopt;
        return BeltTokens{theme->eventAsset.tokenObject, theme->eventAsset.token};
      },
      .counterPicture = []() -> std::string {
        const LiveOpsTokenEventRewardData* theme = CurrentTokenTheme();
        // No theme gives an empty picture name, unlike the stake, which falls back to a fixed
        // icon.
        return theme ? theme->eventAsset.token : std::string();
      },
      // The tokens that the level has gathered, while their counter, which the level names so, is in the level.
      .stake = EventStake{10,
                          [](const LevelStakes& level) -> std::optional<LoseStake> {
                            // Both conditions are needed: a level with 0 tokens has nothing to
                            // lose, and one without the counter's node shows no stake. The count
                            // is tested first, which spares the scene search when it is 0.
                            if (level.collectToken <= 0 || !Scenes::FindNode("TokenStatus")) return {};
                            const LiveOpsTokenEventRewardData* theme = CurrentTokenTheme();
                            // The level supplies the text's format along with the count, so the
                            // amount is worded the level's way.
                            return LoseStake{Format(level.tokenFormat, level.collectToken),
                                             theme ? Picture(theme->eventAsset.token) : "icons/token"};
                          }},
  });
  // Unlike the token event, this one leaves out the belt tokens, the counter picture, the stake
  // and the greeting at unlock, so those fields keep their defaults. Its home button shares the
  // left column, with 60 where the token event has 50.
  LiveEvents::Register({
      .kind = InGameEventType::CollectionEvent,
      .analyticsName = COLLECTION_EVENT_NAME,
      .unlockLevel = &LEVEL_UNLOCK_LIVE_OPS_COLLECTION_EVENT,
      .moveUnlock =
          [](int level, const UserData& user) {
            // The end of the run last joined goes along with the new level, so that the event
            // manager can take that run into account before it moves the unlock level.
            EventManager::MoveUnlockLevel(level, LEVEL_UNLOCK_LIVE_OPS_COLLECTION_EVENT,
                                          user.last_joined_collection_event_endedtime);
          },
      .outlastsSwitchOff =
          [](const UserData& user) {
            // The clock is read once, so both comparisons use the same moment. They are strict: at
            // the exact start or end the player does not count as inside the joined run.
            const DateTime now = Clock::Now();
            return user.last_joined_collection_event_startedtime < now &&
                   now < user.last_joined_collection_event_endedtime;
          },
      .hasUnseenProgress =
          [](const UserData& user) {
            // Tests for a difference, not for growth, so progress that falls counts as unseen too:
            // 12 at the last visit and 0 now gives true.
            return user.live_ops_collection_last_open_home != user.live_ops_collection_event_progress;
          },
      .tables = {CheckedTable<LiveOpsCollectionEventData>(TableRank::kStore + 30, "collection_event_rewards")},
      .homeSlot = HomeSlot{HomeColumn::Left, 60, "CollectionEvent"},
      .homeButton = [](Node& button) { button.Build<LiveOpsCollectionEventButton>(); },
      .isNews = [](const UserData& user) -> std::optional<bool> {
        if (IsNewCollectionRun(user)) return true;
        return std::nullopt;
      },
  });
  // The cinema sets no kind, unlock level or news check. It brings only its reward table and its
  // home button, in the right column.
  LiveEvents::Register({
      .tables = {CheckedTable<CoffeeCinemaData>(TableRank::kSchedule + 10, "coffee_cinema_rewards")},
      .homeSlot = HomeSlot{HomeColumn::Right, 10, "CoffeeCinema"},
      .homeButton = [](Node& button) { button.Build<CoffeeCinemaButton>(); },
  });
  // These connect the token and collection events to play; the cinema has no such call here.
  ListenCollectTokenToPlay();
  ListenCollectionEventToPlay();
  DebugEntries::AddEventLine(InGameEventType::CollectXToken, DebugEntries::Line::TimeAndUnlock);
}

}  // namespace velmora
