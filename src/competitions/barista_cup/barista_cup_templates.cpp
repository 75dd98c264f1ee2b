#include "competitions/barista_cup/barista_cup_templates.h"

#include "competitions/barista_cup/barista_cup_rules.h"
#include "competitions/barista_cup/live_ops_barista_cup_button.h"
#include "competitions/barista_cup/live_ops_barista_cup_controller.h"
#include "devtools/debug/debug_entries.h"
#include "home/buttons/home_slots.h"

namespace velmora {

void RegisterBaristaCupTemplates() {
  Templates::Register<LiveOpsBaristaCupController>();
  HomeSlots::Fill(HomeSlot::BaristaCup, [](Node& button) { button.Build<LiveOpsBaristaCupButton>(); });
  ListenBaristaCupToPlay();
  DebugEntries::AddEventLine(InGameEventType::BaristaCup, DebugEntries::Line::TimeAndUnlock);
}

}  // namespace velmora
