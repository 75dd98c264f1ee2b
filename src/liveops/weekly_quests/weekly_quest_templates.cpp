#include "liveops/weekly_quests/weekly_quest_templates.h"

#include "config/registry/live_events.h"
#include "liveops/weekly_quests/weekly_quest_controller.h"

namespace velmora {

void RegisterWeeklyQuestTemplates() {
  Templates::Register<WeeklyQuestController>();
  // Its tables ship with the game only.
  LiveEvents::Register(
      {.kind = InGameEventType::WeeklyQuest, .outlastsSwitchOff = [](const UserData&) { return true; }});
}

}  // namespace velmora
