#include "daily/digging/digging_templates.h"

#include "daily/digging/digging_event_button.h"
#include "daily/digging/digging_event_controller.h"
#include "daily/digging/digging_rules.h"
#include "devtools/debug/debug_entries.h"
#include "home/buttons/home_slots.h"

namespace velmora {

void RegisterDiggingTemplates() {
  Templates::Register<DiggingEventController>();
  HomeSlots::Fill(HomeSlot::DiggingEvent, [](Node& button) { button.Build<DiggingEventButton>(); });
  ListenDiggingToPlay();
  DebugEntries::AddButton("OnAddPickaxe", "+10 pickaxes", [] { PickaxeTransaction(10, "Debug"); });
}

}  // namespace velmora
