/*
 * Makes the barista cup known to the game: its board as a screen template, then its live event
 * entry, which ties together the unlock level, the reward table, the home button and the intro.
 * The entry's callbacks capture nothing and read the cup's data or the user they are given only
 * when called.
 */
#include "competitions/barista_cup/barista_cup_templates.h"

#include "competitions/barista_cup/barista_cup_data.h"
#include "competitions/barista_cup/barista_cup_rules.h"
#include "competitions/barista_cup/live_ops_barista_cup_button.h"
#include "competitions/barista_cup/live_ops_barista_cup_controller.h"
#include "config/const.h"
#include "config/registry/live_events.h"
#include "core/user.h"
#include "devtools/debug/debug_entries.h"

namespace velmora {

void RegisterBaristaCupTemplates() {
  Templates::Register<LiveOpsBaristaCupController>();
  // `hasUnseenProgress` follows the joined flag alone, not the score, while `outlastsSwitchOff`
  // answers true for every user. The unlock level is handed over by address.
  LiveEvents::Register({
      .kind = InGameEventType::BaristaCup,
      .analyticsId = BARISTA_CUP_ID,
      .weeklyRowLevel = &LEVEL_UNLOCK_BARISTA_CUP,
      .moveUnlock = [](int level, const UserData&) { LiveOpsBaristaCupData::Get().UpdateUnlockedLevelFromJson(level); },
      .outlastsSwitchOff = [](const UserData&) { return true; },
      .hasUnseenProgress = [](const UserData& user) { return user.in_barista_cup; },
      .tables = {CheckedTable<LiveOpsBaristaCupData>(TableRank::kRewardChain + 40, "barista_cup_rewards")},
      .homeSlot = HomeSlot{HomeColumn::Right, 50, "BaristaCup"},
      .homeButton = [](Node& button) { button.Build<LiveOpsBaristaCupButton>(); },
      .intro = IntroType::BaristaCup,
      .greetsAtUnlock = true,
  });
  ListenBaristaCupToPlay();
  DebugEntries::AddEventLine(InGameEventType::BaristaCup, DebugEntries::Line::TimeAndUnlock);
}

}  // namespace velmora
