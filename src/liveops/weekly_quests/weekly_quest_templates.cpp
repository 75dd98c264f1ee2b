#include "liveops/weekly_quests/weekly_quest_templates.h"

#include "liveops/weekly_quests/weekly_quest_controller.h"

namespace velmora {

void RegisterWeeklyQuestTemplates() { Templates::Register<WeeklyQuestController>(); }

}  // namespace velmora
