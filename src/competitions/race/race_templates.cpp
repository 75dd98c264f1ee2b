/*
 * Enters the race into the game's registries, so that shared code reaches it through its template,
 * its event entry and its debug line. The event entry joins fixed data with small functions that
 * read the player's record or pass a moved level on to the race's data.
 */
#include "competitions/race/race_templates.h"

#include "competitions/race/live_ops_racing_button.h"
#include "competitions/race/live_ops_racing_controller.h"
#include "competitions/race/race_data.h"
#include "competitions/race/race_rules.h"
#include "config/const.h"
#include "config/registry/live_events.h"
#include "core/user.h"
#include "devtools/debug/debug_entries.h"

namespace velmora {

void RegisterRaceTemplates() {
  Templates::Register<LiveOpsRacingController>();
  // The unlock level goes in by address, so a reader of the entry finds the level as it stands
  // after the event schedule has moved it.
  LiveEvents::Register({
      .kind = InGameEventType::Racing,
      .analyticsName = RACING_NAME,
      .analyticsId = RACING_ID,
      .unlockLevel = &LEVEL_UNLOCK_LIVE_OPS_RACE_EVENT,
      .moveUnlock = [](int level, const UserData&) { LiveOpsRacingData::Get().UpdateUnlockedLevelFromJson(level); },
      .outlastsSwitchOff = [](const UserData& user) { return user.inRacingTime; },
      .hasUnseenProgress = [](const UserData& user) { return user.inRacingTime; },
      .tables = {CheckedTable<LiveOpsRacingData>(TableRank::kRewardChain + 50, "race_data")},
      .homeSlot = HomeSlot{HomeColumn::Right, 20, "Racing"},
      .homeButton = [](Node& button) { button.Build<LiveOpsRacingButton>(); },
      .intro = IntroType::Racing,
      .greetsAtUnlock = true,
  });
  ListenRaceToPlay();
  DebugEntries::AddEventLine(InGameEventType::Racing, DebugEntries::Line::TimeAndUnlock);
}

}  // namespace velmora
