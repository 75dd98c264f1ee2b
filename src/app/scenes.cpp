/*
 * Builds the two scenes of the boot and registers the builders of all scenes under their names.
 * Splash holds the title card and the controller that loads the record; Main holds the managers
 * and the controller that ends the boot. StartIn only leaves a name for that last controller, so a
 * chosen start scene still comes after both of them.
 */
#include "app/scenes.h"

#include "app/boot/main_controller.h"
#include "app/boot/splash_controller.h"
#include "competitions/bomb_bridge/bomb_bridge_templates.h"
#include "competitions/global/leaderboard_service.h"
#include "config/database/database_controller.h"
#include "config/registry/json_file_manager.h"
#include "config/registry/so_manager.h"
#include "config/remote/remote_config_helper.h"
#include "config/remote/remote_manager.h"
#include "core/audio_manager.h"
#include "core/event_dispatcher.h"
#include "core/haptic_manager.h"
#include "core/pool_manager.h"
#include "core/time_manager.h"
#include "core/tween_manager.h"
#include "daily/daily_templates.h"
#include "daily/missions/coffee_mission_manager.h"
#include "devtools/builder/create_level_manager.h"
#include "devtools/debug/demos.h"
#include "devtools/debug/fps.h"
#include "economy/lives/heart_manager.h"
#include "home/home_controller.h"
#include "liveops/weekly_quests/weekly_quest_manager.h"
#include "puzzle/puzzle_templates.h"
#include "schedule/event_manager.h"
#include "services/ads/ads_manager.h"
#include "services/crash_manager.h"
#include "services/iap_manager.h"
#include "services/notifications/game_notifications_manager.h"
#include "services/rate_us_manager.h"
#include "ui/rewards/reward_manager.h"
#include "ui/rewards/reward_manager_v2.h"

namespace velmora {
namespace {

// Gives the manager a node of its own. The callers here drop the returned reference.
template <class Manager>
Manager& AddManager(std::string name) {
  return Node::Create(std::move(name)).Add<Manager>();
}

// The title card is built by the same function as in Main, so the picture stays the same when one
// scene follows the other.
void BuildSplashScene() {
  BuildTitleCard(Node::Create("TitleCard"));
  Node::Create("SplashController").Add<SplashController>();
}

// The managers wake, and then start, in this order.
void BuildMainScene() {
  AddManager<CrashManager>("CrashManager");
  AddManager<AudioManager>("AudioManager");
  AddManager<HapticManager>("HapticManager");
  AddManager<EventDispatcher>("EventDispatcher");
  AddManager<TweenManager>("TweenManager");
  AddManager<TimeManager>("TimeManager");
  AddManager<PoolManager>("PoolManager");
  AddManager<OV_RemoteConfigHelper>("OV_RemoteConfigHelper");
  AddManager<RemoteManager>("RemoteManager");
  AddManager<JsonFileManager>("JsonFileManager");
  AddManager<DatabaseController>("DatabaseController");
  AddManager<SOManager>("SOManager");
  AddManager<EventManager>("EventManager");
  AddManager<IAPManager>("IAPManager");
  AddManager<AdsManager>("AdsManager");
  AddManager<GameNotificationsManager>("GameNotificationsManager");
  AddManager<HeartManager>("HeartManager");
  AddManager<RateUsManager>("RateUsManager");
  AddManager<LeaderboardService>("LeaderboardService");
  AddManager<RewardManager>("RewardManager");
  AddManager<RewardManagerV2>("RewardManagerV2");
  AddManager<CoffeeMissionManager>("CoffeeMissionManager");

  // Hidden until the debug screen shows it.
  AddManager<Fps>("Fps");
  AddManager<WeeklyQuestManager>("WeeklyQuestManager");

  BuildTitleCard(Node::Create("TitleCard"));
  // Comes last, so that the managers above are awake before it: its OnEnable looks for the
  // instance of OV_RemoteConfigHelper, and its timeout for that of SOManager.
  Node::Create("MainController").Add<MainController>();
}

}  // namespace

// Splash, Main, StackMinigame and LiveOpsBombBridge are registered as well, but are not offered as
// a start.
const std::vector<std::string>& StartScenes() {
  // Built on the first call and then shared, so the reference stays good for the rest of the run,
  // and StartIn may compare iterators from two separate calls.
  static const std::vector<std::string> scenes = {std::string(HomeController::HOME_SCENE_NAME), "Game",
                                                  std::string(CreateLevelManager::SCENE_NAME), "Demos"};
  return scenes;
}

void StartIn(const std::string& scene) {
  // The match is exact: "Game" is accepted, "game" is refused.
  if (std::ranges::find(StartScenes(), scene) == StartScenes().end()) {
    throw std::runtime_error(
        fmt::format("there is no scene \"{}\"; the scenes are {}", scene, Join(StartScenes(), ", ")));
  }
  // MainController::CoStart reads this after its other steps, so it has to be set before the boot
  // gets that far. A second call replaces the first choice.
  MainController::startScene = scene;
}

void RegisterScenes() {
  // Application::Boot loads "Splash" by this name and SplashController loads "Main", so renaming
  // either here alone would stop the boot.
  Scenes::Register("Splash", BuildSplashScene);
  Scenes::Register("Main", BuildMainScene);
  // The name comes from the controller's constant, which StartScenes uses too, so the two cannot
  // drift apart. "Game" and "Demos" are written out in both places and have to be changed
  // together.
  Scenes::Register(HomeController::HOME_SCENE_NAME, [] { Node::Create("Home").Build<HomeController>(); });
  Scenes::Register("Game", BuildGameScene);
  Scenes::Register("StackMinigame", BuildStackMinigameScene);
  Scenes::Register("LiveOpsBombBridge", BuildBombBridgeScene);

  // The developers' own, which no code loads.
  Scenes::Register(std::string(CreateLevelManager::SCENE_NAME),
                   [] { Node::Create("CreateLevelManager").Build<CreateLevelManager>(); });
  Scenes::Register("Demos", BuildDemosScene);
}

}  // namespace velmora
