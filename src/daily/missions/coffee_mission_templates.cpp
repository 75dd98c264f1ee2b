/*
 * Ties the coffee missions to the rest of the game in a single call: the screen's template, the
 * live event's entry, the play listeners and a debug line. The entry holds callbacks that look up
 * the manager and the player record when they are asked, not at registration. The unlock level is
 * passed by address, so a later change to it can be seen through the entry.
 */
#include "daily/missions/coffee_mission_templates.h"

#include "config/const.h"
#include "config/registry/live_events.h"
#include "daily/missions/coffee_mission_button.h"
#include "daily/missions/coffee_mission_controller.h"
#include "daily/missions/coffee_mission_data.h"
#include "daily/missions/coffee_mission_manager.h"
#include "daily/missions/coffee_mission_rules.h"
#include "devtools/debug/debug_entries.h"
#include "schedule/event_manager.h"
#include "schedule/weekly_events.h"

namespace velmora {

void RegisterCoffeeMissionTemplates() {
  Templates::Register<CoffeeMissionController>();
  LiveEvents::Register({
      .kind = InGameEventType::CoffeeMission,
      .analyticsName = COFFEE_MISSION_NAME,
      .weeklyRowLevel = &LEVEL_UNLOCK_COFFEE_MISSION,
      .outlastsSwitchOff =
          [](const UserData& user) { return IsInsideJoinedWindow(InGameEventType::CoffeeMission, user); },
      .hasUnseenProgress =
          [](const UserData&) {
            // The manager may not exist when this is asked; then there is nothing unseen.
            return CoffeeMissionManager::instance && CoffeeMissionManager::instance->CheckHasNotifyMission();
          },
      .tables = {CheckedTable<CoffeeMissionData>(TableRank::kProfile + 10, "coffee_mission_rewards")},
      .homeSlot = HomeSlot{HomeColumn::Left, 80, "CoffeeMission"},
      .homeButton = [](Node& button) { button.Build<CoffeeMissionButton>(); },
      .greetsAtUnlock = true,
      .isNews = [](const UserData& user) -> std::optional<bool> {
        if (EventManager::instance->IsNewWeeklyRun(InGameEventType::CoffeeMission, user)) return true;
        // An empty answer is not the same as `false`: it gives no verdict of its own on whether
        // there is news.
        return std::nullopt;
      },
  });
  CoffeeMissionManager::ListenToPlay();
  DebugEntries::AddEventLine(InGameEventType::CoffeeMission, DebugEntries::Line::TimeAndUnlock);
}

}  // namespace velmora
