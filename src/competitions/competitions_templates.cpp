/*
 * Hooks the competitions into the rest of the game and builds the leaderboard page. Registration
 * hands over callbacks for later: WinLeague drives the league panel through one set, and HomeTabs
 * builds the page and adds the tutorial through another. The page puts the league and the global
 * board into the same area under two tabs, and each tab gets an item that is built with the
 * content it belongs to.
 */
#include "competitions/competitions_templates.h"

#include "competitions/barista_cup/barista_cup_templates.h"
#include "competitions/battle_royale/battle_royale_templates.h"
#include "competitions/bomb_bridge/bomb_bridge_templates.h"
#include "competitions/global/global_leaderboard.h"
#include "competitions/global/tab_toggle_item.h"
#include "competitions/league/league.h"
#include "competitions/league/league_results.h"
#include "competitions/league/league_reward_data.h"
#include "competitions/league/league_rules.h"
#include "competitions/league/league_tutorial_controller.h"
#include "competitions/league/promoted_pop_up.h"
#include "competitions/race/race_templates.h"
#include "config/registry/live_events.h"
#include "config/registry/so_manager.h"
#include "economy/win/win_league.h"
#include "home/navigation/home_navigation_bar.h"
#include "home/navigation/home_tabs.h"
#include "ui/kit/kit.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void RegisterCompetitionsTemplates() {
  LiveEvents::RegisterTable(GameTable(TableRank::kStore + 1, "league_rewards", &SOManager::m_LeagueRewardData));
  Templates::Register<LeagueTutorialController>();
  Templates::Register<PromotedPopUp>();
  // `climb` and `recentre` fetch the LeagueResults that `buildPanel` puts on the panel, so that
  // one has to run first on the same panel. `cup` uses the current league as an index at each
  // call, so allCups has to follow the order of the leagues.
  WinLeague::Register({
      .buildPanel = [](Node& panel) { panel.Build<LeagueResults>(); },
      .climb = [](Node& panel, int lastPlace,
                  int newPlace) { panel.Get<LeagueResults>()->InitAnim(lastPlace, newPlace); },
      .recentre = [](Node& panel) { panel.Get<LeagueResults>()->ReAnim(); },
      .cup = []() -> Picture { return SOManager::instance->m_LeagueRewardData->allCups[int(CurrentLeague())]; },
      .placeAnew = UpdateUserLeaguePlace,
  });
  HomeTabs::Register({
      .view = TopView::LEADERBOARD,
      .pageName = "LeaderboardPage",
      .build = [](Node& page) { BuildLeaderboardPage(page.Child("Leaderboard")); },
      .introduce =
          [] {
            ScreenManager::Add<LeagueTutorialController>({.showAnimation = "FadeShow", .hideAnimation = "FadeHide"});
          },
  });
  RegisterRaceTemplates();
  RegisterBaristaCupTemplates();
  RegisterBattleRoyaleTemplates();
  RegisterBombBridgeTemplates();
}

void BuildLeaderboardPage(Node& root) {
  constexpr float kTabsRoom = 120;
  const BuildScope scope;
  const kit::Page page(root, "TITLE_LEADERBOARD");
  auto& tabs = page.Pinned(Anchor::Top, 0, -12).Tabs({"TAB_WEEKLY", "TAB_GLOBAL"});
  const kit::Box content = page.Stretched(0, kTabsRoom, 0, HomeNavigationBar::kClearance);

  Node& league = content.Child("League");
  league.Build<League>();
  tabs.Tab(0).node.Build<TabToggleItem>(league, true);

  Node& global = content.Child("Global");
  // The tab's item is built as the argument, so it is ready before GlobalLeaderboard::Build hooks
  // into it.
  global.Build<GlobalLeaderboard>(tabs.Tab(1).node.Build<TabToggleItem>(global, false));
}

}  // namespace velmora
