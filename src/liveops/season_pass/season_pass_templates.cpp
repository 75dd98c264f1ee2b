/*
 * Plugs the season pass into the program's registries at start-up: its screens become templates,
 * and a single LiveEvents entry joins its constants to its callbacks. The callbacks capture
 * nothing, so whatever they answer comes from their arguments or from global state at the time of
 * the call. The play listener and the debug line are registered last.
 */
#include "liveops/season_pass/season_pass_templates.h"

#include "config/const.h"
#include "config/registry/live_events.h"
#include "core/user.h"
#include "devtools/debug/debug_entries.h"
#include "economy/store/base_banner_manager.h"
#include "liveops/season_pass/season_pass_banner.h"
#include "liveops/season_pass/season_pass_button.h"
#include "liveops/season_pass/season_pass_controller.h"
#include "liveops/season_pass/season_pass_data.h"
#include "liveops/season_pass/season_pass_intro_controller.h"
#include "liveops/season_pass/season_pass_offer_controller.h"
#include "liveops/season_pass/season_pass_rules.h"
#include "liveops/season_pass/season_pass_tutorial_controller.h"
#include "schedule/event_manager.h"

namespace velmora {

void RegisterSeasonPassTemplates() {
  Templates::Register<SeasonPassController>();
  Templates::Register<SeasonPassIntroController>();
  Templates::Register<SeasonPassTutorialController>();
  Templates::Register<SeasonPassOfferController>();
  // The unlock level goes in by address, so the entry follows that variable instead of keeping the
  // value it had at registration. Progress is unseen while the two point counts differ: 30 to show
  // against 45 held is unseen, 45 against 45 is not.
  LiveEvents::Register({
      .kind = InGameEventType::SeasonPass,
      .analyticsName = SEASON_PASS_NAME,
      .analyticsId = SEASON_PASS_ID,
      .unlockLevel = &LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS,
      .moveUnlock =
          [](int level, const UserData& user) {
            EventManager::MoveUnlockLevel(level, LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS,
                                          user.last_joined_season_pass_event_endedtime);
          },
      .outlastsSwitchOff = [](const UserData& user) { return user.season_pass_first_appear; },
      .hasUnseenProgress =
          [](const UserData& user) { return user.season_pass_points_to_show != user.season_pass_points; },
      .tables = {CheckedTable<SeasonPassListData>(TableRank::kStore + 10, "season_pass_rewards")},
      .homeSlot = HomeSlot{HomeColumn::Left, 40, "SeasonPass"},
      .homeButton = [](Node& button) { button.Build<SeasonPassButton>(); },
      // Home introduces the pass until it has first appeared, whatever the events after it hold.
      .isNews = [](const UserData& user) -> std::optional<bool> { return !user.season_pass_first_appear; },
      .offerBanner =
          [](BaseBannerManager& carousel, Handles<Node>& banners, const Callback& rebuild) {
            // Leaving here adds nothing to the list, so a pass that is not on offer takes up no
            // place in the carousel.
            if (!GoldPassBanner::IsOnOffer()) return;
            auto& pass = carousel.NewBanner<GoldPassBanner>(Const::SEASONPASS_OFFER_ITEM);
            // The carousel's rebuild becomes the banner's close callback, so the row can be made
            // again without the banner knowing who owns it.
            pass.onSeasonPassOfferClose = rebuild;
            banners.emplace_back(pass.node);
          },
  });
  ListenSeasonPassToPlay();
  DebugEntries::AddEventLine(InGameEventType::SeasonPass, DebugEntries::Line::UnlockOnly);
}

}  // namespace velmora
