#include "liveops/strawberry_juice/strawberry_juice_templates.h"

#include "devtools/debug/debug_entries.h"
#include "home/buttons/home_slots.h"
#include "liveops/strawberry_juice/strawberry_juice_button.h"
#include "liveops/strawberry_juice/strawberry_juice_controller.h"
#include "liveops/strawberry_juice/strawberry_juice_rules.h"

namespace velmora {

void RegisterStrawberryJuiceTemplates() {
  Templates::Register<StrawberryJuiceController>();
  HomeSlots::Fill(HomeSlot::StrawberryJuice, [](Node& button) { button.Build<StrawberryJuiceButton>(); });
  ListenStrawberryJuiceToPlay();
  DebugEntries::AddEventLine(InGameEventType::StrawberryJuice, DebugEntries::Line::TimeAndUnlock);
  DebugEntries::AddButton("OnAddStrawberryJuicePoint", "+200 strawberries", [] { AddStrawberryJuiceDebugPoints(200); });
}

}  // namespace velmora
