/*
 * Calls the register functions of the game's features one after another, so that their screens and
 * objects can be made by name. Application::Boot runs it before it registers the scenes and asks
 * for the first one, so a builder can count on the templates being there. A feature with a new
 * register function needs its call added to this list.
 */
#include "app/templates.h"

#include "boosters/boosters_templates.h"
#include "collection/cards/cards_templates.h"
#include "collection/collection_templates.h"
#include "competitions/competitions_templates.h"
#include "config/registry/so_manager.h"
#include "daily/daily_templates.h"
#include "daily/digging/digging_templates.h"
#include "daily/missions/coffee_mission_templates.h"
#include "devtools/devtools_templates.h"
#include "economy/economy_templates.h"
#include "economy/store_templates.h"
#include "home/maps/maps_templates.h"
#include "home/profile/profile_templates.h"
#include "home/settings/settings_templates.h"
#include "levels/levels_templates.h"
#include "liveops/season_pass/season_pass_templates.h"
#include "liveops/strawberry_juice/strawberry_juice_templates.h"
#include "liveops/weekly_quests/weekly_quest_templates.h"
#include "liveops/win_streak/win_streak_templates.h"
#include "obstacles/obstacles_templates.h"
#include "puzzle/puzzle_templates.h"
#include "schedule/scheduled_features.h"
#include "services/services_templates.h"
#include "ui/screens/screen_templates.h"
#include "ui/ui_templates.h"

namespace velmora {

void RegisterTemplates() {
  // These are tables and not templates. The call is static, as the SOManager itself is made only
  // later, with the Main scene.
  SOManager::RegisterTables();
  RegisterScreenTemplates();
  RegisterUiTemplates();
  RegisterServicesTemplates();
  RegisterLevelsTemplates();
  // This too comes well before the EventManager exists, which is made with the Main scene.
  RegisterScheduledFeatures();
  RegisterPuzzleTemplates();
  RegisterEconomyTemplates();
  RegisterStoreTemplates();
  RegisterSettingsTemplates();
  RegisterMapsTemplates();
  RegisterProfileTemplates();
  RegisterObstacleTemplates();
  RegisterBoosterTemplates();
  RegisterCompetitionsTemplates();
  RegisterCoffeeMissionTemplates();
  RegisterSeasonPassTemplates();
  RegisterDailyTemplates();
  RegisterDevtoolsTemplates();
  RegisterCollectionTemplates();
  RegisterDiggingTemplates();
  RegisterCardsTemplates();
  RegisterWinStreakTemplates();
  RegisterStrawberryJuiceTemplates();
  RegisterWeeklyQuestTemplates();
}

}  // namespace velmora
