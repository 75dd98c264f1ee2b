#pragma once

namespace velmora {

void RegisterWeeklyQuestTemplates();

}  // namespace velmora
