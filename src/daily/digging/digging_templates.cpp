/*
 * Hooks the digging event into the game in one call: its controller becomes a template, and a
 * live-event record ties together its unlock level, rewards table, home button and intro. Play
 * listeners and a debug button for pickaxes follow.
 */
#include "daily/digging/digging_templates.h"

#include "config/const.h"
#include "config/registry/live_events.h"
#include "daily/digging/digging_event_button.h"
#include "daily/digging/digging_event_controller.h"
#include "daily/digging/digging_rules.h"
#include "daily/digging/digging_stage_data.h"
#include "devtools/debug/debug_entries.h"

namespace velmora {

void RegisterDiggingTemplates() {
  Templates::Register<DiggingEventController>();
  // The unlock level is passed by address, so the record refers to the variable and not to its
  // value at this moment.
  LiveEvents::Register({
      .kind = InGameEventType::DiggingEvent,
      .analyticsName = DIGGING_EVENT_NAME,
      .unlockLevel = &LEVEL_UNLOCK_DIGGING_EVENT,
      .tables = {CheckedTable<DiggingStageData>(TableRank::kProfile + 20, "digging_event_rewards")},
      .homeSlot = HomeSlot{HomeColumn::Left, 100, "DiggingEvent"},
      .homeButton = [](Node& button) { button.Build<DiggingEventButton>(); },
      .intro = IntroType::DiggingEvent,
  });
  ListenDiggingToPlay();
  DebugEntries::AddButton("OnAddPickaxe", "+10 pickaxes", [] { PickaxeTransaction(10, "Debug"); });
}

}  // namespace velmora
