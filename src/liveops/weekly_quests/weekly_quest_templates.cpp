#include "liveops/weekly_quests/weekly_quest_templates.h"

#include "home/buttons/home_slots.h"
#include "liveops/weekly_quests/weekly_quest_button.h"
#include "liveops/weekly_quests/weekly_quest_controller.h"

namespace velmora {

void RegisterWeeklyQuestTemplates() {
  Templates::Register<WeeklyQuestController>();
  HomeSlots::Fill(HomeSlot::WeeklyQuest, [](Node& button) { button.Build<WeeklyQuestButton>(); });
}

}  // namespace velmora
