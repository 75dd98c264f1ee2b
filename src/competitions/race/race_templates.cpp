#include "competitions/race/race_templates.h"

#include "competitions/race/live_ops_racing_button.h"
#include "competitions/race/live_ops_racing_controller.h"
#include "competitions/race/race_rules.h"
#include "devtools/debug/debug_entries.h"
#include "home/buttons/home_slots.h"

namespace velmora {

void RegisterRaceTemplates() {
  Templates::Register<LiveOpsRacingController>();
  HomeSlots::Fill(HomeSlot::Racing, [](Node& button) { button.Build<LiveOpsRacingButton>(); });
  ListenRaceToPlay();
  DebugEntries::AddEventLine(InGameEventType::Racing, DebugEntries::Line::TimeAndUnlock);
}

}  // namespace velmora
