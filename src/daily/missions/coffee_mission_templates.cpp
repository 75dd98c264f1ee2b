#include "daily/missions/coffee_mission_templates.h"

#include "daily/missions/coffee_mission_button.h"
#include "daily/missions/coffee_mission_controller.h"
#include "daily/missions/coffee_mission_manager.h"
#include "devtools/debug/debug_entries.h"
#include "home/buttons/home_slots.h"

namespace velmora {

void RegisterCoffeeMissionTemplates() {
  Templates::Register<CoffeeMissionController>();
  HomeSlots::Fill(HomeSlot::CoffeeMission, [](Node& button) { button.Build<CoffeeMissionButton>(); });
  CoffeeMissionManager::ListenToPlay();
  DebugEntries::AddEventLine(InGameEventType::CoffeeMission, DebugEntries::Line::TimeAndUnlock);
}

}  // namespace velmora
