#include "liveops/win_streak/win_streak_templates.h"

#include "devtools/debug/debug_entries.h"
#include "home/buttons/home_slots.h"
#include "liveops/win_streak/win_streak_button.h"
#include "liveops/win_streak/win_streak_controller.h"
#include "liveops/win_streak/win_streak_rules.h"

namespace velmora {

void RegisterWinStreakTemplates() {
  Templates::Register<LiveOpsWinStreakController>();
  HomeSlots::Fill(HomeSlot::WinStreak, [](Node& button) { button.Build<LiveOpsWinStreakButton>(); });
  ListenWinStreakToPlay();
  DebugEntries::AddEventLine(InGameEventType::WinStreak, DebugEntries::Line::TimeAndUnlock);
}

}  // namespace velmora
