// The gallery's pictures. A new screen takes one entry: its name, and how a new player's data folder reaches it.

#include "collection/collect_token/collect_token_data.h"
#include "collection/collect_token/live_ops_collect_token_offer.h"
#include "collection/collect_token/live_ops_collect_token_ver2.h"
#include "competitions/barista_cup/live_ops_barista_cup_controller.h"
#include "competitions/battle_royale/live_ops_battle_royale_controller.h"
#include "competitions/battle_royale/liveops_battle_royale_finding_controller.h"
#include "competitions/bomb_bridge/live_ops_bomb_bridge_controller.h"
#include "competitions/bomb_bridge/live_ops_bomb_bridge_event_intro_controller.h"
#include "competitions/race/live_ops_racing_controller.h"
#include "config/const.h"
#include "config/registry/so_manager.h"
#include "core/localizes.h"
#include "core/user.h"
#include "daily/missions/coffee_mission_manager.h"
#include "devtools/builder/create_level_manager.h"
#include "devtools/debug/level_name_pointer_handle.h"
#include "drive/board_view.h"
#include "drive/bot.h"
#include "economy/mini_stores/mini_ticket_store_controller.h"
#include "economy/offers/starter_pack_controller.h"
#include "economy/store/store_controller.h"
#include "engine/base/enum_names.h"
#include "gallery/visit.h"
#include "levels/layer.h"
#include "levels/level_files.h"
#include "liveops/season_pass/season_pass_data.h"
#include "liveops/weekly_quests/weekly_quest_manager.h"
#include "obstacles/pack_glue.h"
#include "obstacles/pack_rope.h"
#include "obstacles/spawn_tray.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/tray/pack_coffee.h"
#include "services/ads/ads_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/information_controller.h"
#include "ui/popups/popup_intro_controller.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/reward_manager_v2.h"

namespace velmora {
namespace {

// A level of the middle of the game, with no obstacle to introduce.
constexpr int kLevel = 12;
// The first levels that introduce the mystery tray and announce a hard level.
constexpr int kMysteryLevel = 8;
constexpr int kHardLevel = 11;

// Holds the level label long, twice, as a developer does.
void OpenDebug(Visit& visit) {
  visit.StartLevel(kLevel);
  for (int press = 0; press < 2; ++press) {
    visit.PressWhenShown("Level");
    visit.Wait(LevelNamePointerHandle::SHOW_DEBUG_TIME + 0.1f);
    visit.Release();
  }
  visit.UntilScreen("Debug");
}

// Level 12 opened and imported in the level builder.
void OpenInBuilder(Visit& visit) {
  visit.StartAtHome(kLevel);
  ScreenManager::Load(std::string(CreateLevelManager::SCENE_NAME));
  visit.UntilScene(CreateLevelManager::SCENE_NAME);
  visit.Tap("numLevel");
  visit.Type(std::to_string(kLevel));
  visit.Key("Return");
  visit.Tap("CreateLevel");
  visit.Step();
  visit.Tap("ImportLevel");
  visit.Wait(0.5f);
}

// The first shipped level that has one of these, opened and imported into the builder, that layer in front.
template <class Element>
Handle<Element> OpenInBuilderWith(Visit& visit, const std::function<bool(const LayerData&)>& has,
                                  const std::function<Node&(Element&)>& onLayer = &Element::Obj) {
  visit.StartAtHome(kLevel);
  ScreenManager::Load(std::string(CreateLevelManager::SCENE_NAME));
  visit.UntilScene(CreateLevelManager::SCENE_NAME);
  const auto& names = SOManager::instance->m_Levels;
  const auto found = std::ranges::find_if(
      names, [&](const std::string& name) { return std::ranges::any_of(ReadShippedLevel(name)->layers, has); });
  visit.Tap("numLevel");
  visit.Type(std::to_string(found - names.begin() + 1));
  visit.Key("Return");
  visit.Tap("CreateLevel");
  visit.Step();
  visit.Tap("ImportLevel");
  visit.Wait(0.5f);
  const auto element = Scenes::Find<Element>();
  CreateLevelManager::instance->ChangeLayer(onLayer(*element).template FindInParents<Layer>()->node);
  visit.Step();
  return element;
}

Vec2 OnScreen(Vec3 world) { return Visit::Flip(Vec2(Camera::Main()->WorldToScreen(world))); }

// Fills the bar with the trays that the belt needs last, until the lose warning comes.
void Jam(Visit& visit, std::string_view until = "LoseWarning") {
  ClosePopups(visit);
  for (int taps = 0; visit.TopScreen() != until && taps < 20; ++taps) {
    const BoardView board = BoardView::Read();
    const auto need = [&](const TrayView& tray) {
      const auto found = std::ranges::find(board.queue, ColorName(tray.pack->PackColor()));
      return found - board.queue.begin();
    };
    std::optional<TrayView> last;
    for (const TrayView& tray : board.trays) {
      if (tray.tappable && (!last || need(tray) > need(*last))) last = tray;
    }
    if (!last) break;
    visit.TapTray(last->index);
    visit.Wait(1);
  }
  visit.UntilScreen(until);
}

// A player in a race of five levels, who has won some and comes back hours later, or has just reached the finish.
void Race(Visit& visit, int levelsWon, double hoursAway) {
  constexpr int kRaceStart = 20, kRaceLevels = 5;
  visit.Reach({InGameEventType::Racing});
  visit.StartAtHome(kRaceStart + std::min(levelsWon, kRaceLevels - 1), [&](UserData& record) {
    record.inRacingTime = true;
    record.racelevel_start = kRaceStart;
    record.racelevel_end = kRaceStart + kRaceLevels;
    record.racing_lastProgress = kRaceStart + std::min(levelsWon, kRaceLevels - 1);
    record.race_endTime = Clock::Today().AddDays(1);
    record.last_racing_time = Clock::Now();
    record.racing_first_show = true;
    record.racing_first_show_tutorial = true;
    record.race_started_event_time = Clock::Today().AddDays(-2);
    record.race_ended_event_time = Clock::Today().AddDays(1);
  });
  // The riders are made at the first look, and ride while the player is away.
  visit.OpenScreen<LiveOpsRacingController>();
  visit.Back();
  visit.WaitUntil("the race screen to close", [&] { return !Scenes::Find<LiveOpsRacingController>(); });
  visit.Skip(hoursAway * 3600);
  if (levelsWon >= kRaceLevels) User::data->SetLevelToShow(kRaceStart + levelsWon);
  visit.OpenScreen<LiveOpsRacingController>();
}

// A player in the barista cup, on the Sunday after the gallery's day, who last saw the 30th place. With `endsSoon`
// the cup ends as the board is looked at.
void BaristaCup(Visit& visit, bool endsSoon) {
  visit.Reach({InGameEventType::BaristaCup});
  visit.Skip(4 * 86400);
  visit.StartAtHome(kLevel, [&](UserData& record) {
    record.in_barista_cup = true;
    record.baristaCup_first_show = true;
    record.baristaCup_showStartedReward = true;
    record.baristaCup_showTop1Reward = true;
    record.barista_score = 9;
    record.barista_last_rank = 30;
    record.baristaCup_started_event_time = Clock::Today().AddDays(-1);
    record.baristaCup_ended_event_time = endsSoon ? Clock::Now().AddSeconds(2) : Clock::Today().AddDays(3);
    record.baristaCup_join_time = Clock::Today().AddDays(-1);
  });
  visit.OpenScreen<LiveOpsBaristaCupController>();
}

// A player in a Gold Rush on the Thursday after the gallery's day, who has won `won` levels and last saw `shown`.
void GoldRush(Visit& visit, int won, int shown, bool failed = false) {
  constexpr int kStart = 30;
  visit.Reach({InGameEventType::BattleRoyale});
  visit.Skip(86400);
  Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE = 1000;
  visit.Start(kStart + won, [&](UserData& record) {
    record.in_battle_royale = true;
    record.battle_failed = failed;
    record.battleRoyale_level_start = kStart;
    record.battleRoyale_remainOp = won == 0 ? 100 : 100 - 30 * std::min(won, 3);
    record.winnerNumber = 8;
    record.battle_lastProgress = shown;
    record.last_battle_time = Clock::Now().AddHours(-2);
    record.battle_timeFinished = Clock::Now().AddHours(22);
    record.battle_first_show = true;
    record.battle_first_showTutorial = true;
    record.battle_started_event_time = Clock::Today();
    record.battle_ended_event_time = Clock::Today().AddDays(3);
  });
  // Home opens the stones by itself when a battle has news.
  visit.UntilScreen(LiveOpsBattleRoyaleController::NAME);
}

// A player in a bomb-bridge duel on the Sunday after the gallery's day, whose cups have pushed the bomb to `offset`.
void BombBridge(Visit& visit, int offset, int pending, int rivalPending, bool isOver = false) {
  visit.Reach({InGameEventType::BombBridge});
  visit.Skip(4 * 86400);
  Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE = 1000;
  visit.Start(24, [&](UserData& record) {
    record.in_bomb_time = true;
    record.bombBridge_id = 3;
    record.bomb_offset = offset;
    record.last_bomb_score = 400;
    record.bomb_score = 400 + pending;
    LiveOpsBombBridgeUserData rival;
    rival.userName = "Marisol";
    rival.avatarId = 4;
    rival.frameId = 2;
    rival.badgeId = -1;
    rival.lastScore = 400 - offset;
    rival.score = rival.lastScore + rivalPending;
    record.bomb_op_data = rival;
    record.last_bombTime = Clock::Now();
    record.bome_endTime = isOver ? Clock::Now().AddSeconds(-5) : Clock::Now().AddHours(3);
    record.bomb_first_show = true;
    record.bomb_started_event_time = Clock::Today();
    record.bomb_ended_event_time = Clock::Today().AddDays(3);
  });
  visit.UntilScene("Home");
  ScreenManager::Load(LiveOpsBombBridgeController::NAME);
  visit.UntilScene(LiveOpsBombBridgeController::NAME);
}

void Win(Visit& visit) {
  visit.StartLevel(kLevel);
  PlayLevel(visit);
  visit.UntilScreen("GameWin");
}

// The advert between a loss and the next try.
void Interstitial(Visit& visit) {
  visit.Set("advertOutcome", R"("ask")");
  visit.SetRemote("interstitial_start_lv", "2");
  visit.StartLevel(kLevel);
  Jam(visit);
  visit.Tap("Close");
  visit.UntilScreen("GameLose");
  visit.Tap("Retry");
}

void OpenShop(Visit& visit) {
  visit.StartAtHome(kLevel);
  visit.Tap("ShopTab");
  visit.Wait(1);
}

void OpenLeague(Visit& visit, int level = kLevel) {
  visit.StartAtHome(level);
  visit.Tap("LeagueTab");
  visit.Wait(1);
}

void EndWeek(Visit& visit) {
  visit.Start(kLevel, [](UserData& record) {
    record.current_league = 1;
    record.league_weekly_number = Clock::Now().IsoWeek() - 1;
    record.league_score = 900;
  });
  visit.UntilScreen("Promoted");
}

// A chest of five kinds of reward, waiting to be opened.
void OfferChest(Visit& visit) {
  visit.StartAtHome(kLevel);
  const Handle chest = kit::Box(*Scenes::FindNode("HomePage")).Chest("icons/chest_purple");
  RewardManagerV2::instance->ClaimMultiReward({"Gallery",
                                               {{InGameItemType::coins, 500},
                                                {InGameItemType::boosterSort, 2},
                                                {InGameItemType::boosterUndo, 2},
                                                {InGameItemType::infinityLives, 3600},
                                                {InGameItemType::coffeeToken, 40}}},
                                              {.chest = chest});
  visit.UntilScreen("RewardScreen");
}

// The lucky wheel with its free spin of the day.
void OpenWheel(Visit& visit) {
  visit.StartAtHome(kLevel, [](UserData& record) {
    record.wheel_unlocked = true;
    record.last_spin_time = Clock::Now().AddDays(-1);
  });
  visit.Tap("Spin");
  visit.UntilScreen("LuckyWheel");
}

// The reward chain at its first step, as it greets a player of a week when the league's week is under way.
void OpenChain(Visit& visit) {
  Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = 1000;
  visit.Start(Const::LEVEL_UNLOCK_JOY_BUNDLE,
              [](UserData& record) { record.league_weekly_number = Clock::Now().IsoWeek(); });
  visit.UntilScreen("JoyBundles");
}

void OpenEditProfile(Visit& visit) {
  visit.StartAtHome(kLevel);
  visit.Tap("Avatar");
  visit.UntilScreen("Profile");
  visit.Tap("EditProfile");
  visit.UntilScreen("EditProfile");
}

// The calendar of the daily challenge, for a player who has seen its tutorial and had the day's free ticket.
void OpenCalendar(Visit& visit, const Visit::Edit& edit = {}) {
  visit.Reach({InGameEventType::DailyChallenge});
  visit.StartAtHome(Const::LEVEL_UNLOCK_DAILY_CHALLENGE, [&](UserData& record) {
    record.is_DC_tutorial_completed = true;
    record.last_time_receive_free_ticket = Clock::Now();
    record.challenge_ticket = 3;
    if (edit) edit(record);
  });
  visit.Tap("ChallengeTab");
  visit.Wait(1);
}

// Today's level of the challenge, until it takes taps.
void PlayChallenge(Visit& visit, int tickets) {
  OpenCalendar(visit, [tickets](UserData& record) { record.challenge_ticket = tickets; });
  visit.Tap("Play");
  visit.UntilScene("StackMinigame");
  visit.UntilReady();
}

void LoseChallenge(Visit& visit, int tickets) {
  PlayChallenge(visit, tickets);
  GameController::instance->LoseWarning(FailureType::OutOfSpace, 0, /*forceGameOver=*/true);
}

// Home on map `map`, with `part` parts built, `progress` bricks of the next one laid, and `tokens` to spend.
void StartBuilding(Visit& visit, int map, int part, int progress, int tokens) {
  visit.StartAtHome(kLevel, [=](UserData& record) {
    record.current_map = map;
    record.current_map_item = part;
    record.current_map_item_progress = progress;
    record.token = tokens;
    record.build_feature_first_appear = true;
  });
}

// The coffee missions as a player meets them at their unlock level: the screen with its help, then home.
void OpenCoffeeMissions(Visit& visit) {
  Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE = 1000;
  visit.Reach({InGameEventType::CoffeeMission});
  visit.Start(Const::LEVEL_UNLOCK_COFFEE_MISSION);
  visit.UntilScreen("Information");
  visit.Wait(1);
  visit.Tap("Continue");
  visit.UntilScreen("CoffeeMission");
}

void AddCoffeeMissions(std::vector<Sight>& sights) {
  sights.push_back({"CoffeeMission", OpenCoffeeMissions});
  // Two tasks reached in levels, told at home.
  sights.push_back({"CoffeeMissionToast", [](Visit& visit) {
                      OpenCoffeeMissions(visit);
                      visit.Back();
                      visit.UntilNoScreen();
                      CoffeeMissionManager::IncreaseProgress(MissionAction::COMPLETE_LEVEL, std::nullopt, 5);
                      CoffeeMissionManager::IncreaseProgress(MissionAction::COLLECT_CUP, std::nullopt, 900);
                      CoffeeMissionManager::instance->NotifyMission(*Scenes::FindNode("MainPanel"), 3);
                    }});
  // Every stage's chest claimed: the grand chest's claim waits under it.
  sights.push_back({"CoffeeMissionGrandChest", [](Visit& visit) {
                      OpenCoffeeMissions(visit);
                      visit.Back();
                      visit.UntilNoScreen();
                      UserData& record = *User::data;
                      for (auto& [key, progress] : record.coffee_mission_progress) {
                        progress.progress = CoffeeMissionManager::instance->Find(key)->Total();
                        progress.missionQuestProgress.assign(progress.missionQuestProgress.size(), true);
                        progress.missionNotify.assign(progress.missionNotify.size(), true);
                      }
                      for (const char* chest : {"0", "1", "2"}) record.coffee_mission_rewards[chest] = true;
                      // Home anew, so that the button points at the last stage.
                      ScreenManager::Load("Home");
                      visit.UntilScene("Home");
                      visit.TapWhenShown("CoffeeMission");
                      visit.UntilScreen("CoffeeMission");
                      visit.Wait(1);
                    }});
}

// The digging event on a Sunday of its window, at its unlock level: its intro, then its first stage.
void OpenDigging(Visit& visit) {
  Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE = 1000;
  visit.Reach({InGameEventType::DiggingEvent});
  visit.Start(Const::LEVEL_UNLOCK_DIGGING_EVENT);
  visit.UntilScreen("PopupIntro");
}

void AddDigging(std::vector<Sight>& sights) {
  sights.push_back({"DiggingIntro", OpenDigging});
  // Home with both events' buttons: the missions' stamp and the pickaxes.
  sights.push_back({"DailyEventButtons", [](Visit& visit) {
                      Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = 1000;
                      Const::LEVEL_UNLOCK_JOY_BUNDLE = 1000;
                      visit.Reach({InGameEventType::CoffeeMission, InGameEventType::DiggingEvent});
                      visit.Start(Const::LEVEL_UNLOCK_DIGGING_EVENT);
                      // Both greet: the missions with their help, the digging event with its intro.
                      for (int greeting = 0; greeting < 3; ++greeting) {
                        visit.WaitUntil("a greeting", [&] { return !visit.TopScreen().empty(); });
                        visit.Wait(1);
                        visit.TopScreen() == "Information" ? visit.Tap("Continue") : visit.Back();
                      }
                      visit.UntilNoScreen();
                    }});
  sights.push_back({"DiggingEvent", [](Visit& visit) {
                      OpenDigging(visit);
                      visit.Wait(1);
                      visit.Tap("Start");
                      visit.UntilScreen("Information");
                      visit.Wait(1);
                      visit.Tap("Continue");
                      visit.UntilScreen("DiggingEvent");
                      visit.Wait(1);
                      // A block breaks under the first pickaxe.
                      visit.Tap("Block 0,3");
                    }});
  // The last stage dug out: the finale, and every chest to claim.
  sights.push_back({"DiggingFinale", [](Visit& visit) {
                      OpenDigging(visit);
                      visit.Wait(1);
                      visit.Tap("Start");
                      visit.UntilScreen("Information");
                      visit.Wait(1);
                      visit.Tap("Continue");
                      visit.UntilScreen("DiggingEvent");
                      visit.Back();
                      visit.UntilNoScreen();
                      UserData& record = *User::data;
                      record.CurrentDiggingData = DiggingData{.StageIndex = 5};
                      for (auto& [stage, status] : record.DiggingRewardStatus) status = RewardStatus::Unlocked;
                      visit.TapWhenShown("DiggingEvent");
                      visit.UntilScreen("DiggingEvent");
                      visit.Wait(1);
                    }});
}

void AddTutorials(std::vector<Sight>& sights) {
  for (const IntroType type : EnumValues<IntroType>()) {
    sights.push_back({fmt::format("Intro{}", EnumName(type)), [type](Visit& visit) {
                        visit.StartAtHome(kLevel);
                        // The events that count levels say how many.
                        visit.OpenScreen<PopupIntroController>(
                            [=](auto& intro) { intro.Init(type, 2 * 86400, {.contentArg = "7"}); });
                      }});
  }
  for (const InformationType type : EnumValues<InformationType>()) {
    sights.push_back({fmt::format("HowItWorks{}", EnumName(type)),
                      [type](Visit& visit) {
                        visit.StartAtHome(kLevel);
                        visit.OpenScreen<InformationController>([=](auto& info) { info.Init(type); });
                      },
                      3});
  }
}

// A player of this season who has met the pass, with `points` won and `shown` of them shown at home.
Visit::Edit InTheSeason(int points, int shown, bool hasGoldPass = false) {
  return [=](UserData& record) {
    const DateTime now = Clock::Now();
    record.season_pass_first_ever_unlocked = record.season_pass_first_appear = record.inSeasonPassEventTime = true;
    record.last_joined_season_pass_event_startedtime = DateTime(now.Year(), now.Month(), 1);
    record.last_joined_season_pass_event_endedtime = DateTime(now.Year(), now.Month(), 25);
    record.season_pass_points = points;
    record.season_pass_points_to_show = shown;
    record.season_pass_gold_pass_unlocked = hasGoldPass;
    record.season_pass_check_points_received = {1, 1};
  };
}

void StartInTheSeason(Visit& visit, const Visit::Edit& edit) {
  visit.Reach({InGameEventType::SeasonPass});
  visit.Reach({InGameEventType::SeasonPass, InGameEventType::WinStreak, InGameEventType::StrawberryJuice});
  Const::LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK = Const::LEVEL_UNLOCK_STRAWBERRY_JUICE = 1000;
  visit.StartAtHome(kLevel, edit);
}

void OpenSeasonPass(Visit& visit, const Visit::Edit& edit) {
  StartInTheSeason(visit, edit);
  visit.Tap("SeasonPass");
  visit.UntilScreen("SeasonPass");
}

void OpenThemedSeasonPass(Visit& visit, EventName theme) {
  StartInTheSeason(visit, InTheSeason(9, 9));
  SeasonPassData& pass = SeasonPassListData::Pass();
  pass.eventName = theme;
  pass.UpdateEventSkin(*SOManager::instance->m_SeasonPassThemeListData);
  visit.Tap("SeasonPass");
  visit.UntilScreen("SeasonPass");
}

// The first season's tutorial, at the step that it has reached.
void SeasonPassTutorial(Visit& visit, int step) {
  Const::LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK = Const::LEVEL_UNLOCK_STRAWBERRY_JUICE = 1000;
  Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE = 1000;
  visit.Reach({InGameEventType::SeasonPass});
  visit.Reach({InGameEventType::SeasonPass, InGameEventType::WinStreak, InGameEventType::StrawberryJuice});
  visit.Start(Const::LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS);
  visit.UntilScreen("SeasonPassTutorial");
  if (step < 2) return;
  visit.TapWhenShown("SeasonPass");
  visit.UntilScreen("SeasonPass");
  visit.UntilScreen("SeasonPassTutorial");
  if (step < 3) return;
  visit.TapWhenShown("FreeCell");
  visit.Wait(1);
  if (step < 4) return;
  visit.TapWhenShown("GoldCell");
  visit.UntilScreen("SeasonPassOffer");
}

// A player in a streak run on its unlock level, whom the season pass does not greet.
void StartInTheStreak(Visit& visit, const Visit::Edit& edit = {}) {
  visit.Reach({InGameEventType::SeasonPass, InGameEventType::WinStreak, InGameEventType::StrawberryJuice});
  Const::LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS = Const::LEVEL_UNLOCK_STRAWBERRY_JUICE = Const::LEVEL_UNLOCK_THEMATIC_OFFER =
      Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE = 1000;
  visit.Start(Const::LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK, edit);
  visit.UntilScreen("LiveOpsWinStreak");
}

// The tower after wins and losses: `shown` is what it showed last, with `livesBefore` drones.
void ReplayTheStreak(Visit& visit, int streak, int shown, int lives, int livesBefore) {
  StartInTheStreak(visit);
  visit.Back();
  visit.UntilNoScreen();
  UserData& user = *User::data;
  user.win_streak = streak;
  user.win_streak_reached_milestones = streak >= 3 ? 3 : streak >= 1 ? 2 : 1;
  user.last_open_popup_win_streak_count = shown;
  user.win_streak_current_lives = lives;
  user.win_streak_last_lives = livesBefore;
  visit.Tap("WinStreak");
  visit.UntilScreen("LiveOpsWinStreak");
}

void AddWinStreak(std::vector<Sight>& sights) {
  sights.insert(sights.end(),
                {
                    {"LiveOpsWinStreak", [](Visit& visit) { StartInTheStreak(visit); }},
                    {"LiveOpsWinStreakClimb", [](Visit& visit) { ReplayTheStreak(visit, 4, 0, 3, 3); }, 2.5f},
                    {"LiveOpsWinStreakClimbed", [](Visit& visit) { ReplayTheStreak(visit, 4, 0, 3, 3); }, 7},
                    {"LiveOpsWinStreakFall", [](Visit& visit) { ReplayTheStreak(visit, 4, 4, 1, 2); }, 1.2f},
                    {"HomeWinStreak",
                     [](Visit& visit) {
                       StartInTheStreak(visit);
                       visit.Back();
                       visit.UntilNoScreen();
                       User::data->win_streak = 2;
                       User::data->win_streak_current_lives = 2;
                       // The home screen comes again, as after a level.
                       ScreenManager::Load("Home");
                       visit.UntilScene("Home");
                       visit.Wait(3);
                     }},
                });
}

// A player in the juice's first window, on its unlock level, after its introduction.
void StartInTheJuice(Visit& visit, int collected = 0, int milestone = -1) {
  visit.Reach({InGameEventType::SeasonPass, InGameEventType::WinStreak, InGameEventType::StrawberryJuice});
  Const::LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS = Const::LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK =
      Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE = 1000;
  visit.Start(Const::LEVEL_UNLOCK_STRAWBERRY_JUICE);
  visit.UntilScreen("PopupIntro");
  visit.Back();
  visit.UntilNoScreen();
  User::data->current_strawberry_juice_collected_item = User::data->precollect_strawberry_juice_collected_item =
      collected;
  User::data->current_strawberry_juice_milestone = milestone;
}

// The weekly quests from home, with the week's login quest done and the first chest open to claim.
void OpenWeeklyQuests(Visit& visit) {
  visit.Reach({InGameEventType::WeeklyQuest});
  visit.StartAtHome(kLevel);
  for (auto& [key, progress] : User::data->weekly_progress) {
    const WeeklyQuestData& quest = WeeklyQuestManager::instance->Catalogue().at(key);
    if (quest.action == "LOGIN") progress.progress = quest.amount;
    if (quest.action == "PLAY_A_MINUTE") progress.progress = quest.amount / 2;
  }
  visit.Tap("WeeklyQuest");
  visit.UntilScreen("WeeklyQuest");
}

void AddWeeklyQuests(std::vector<Sight>& sights) {
  sights.push_back({"HomeWeeklyQuest", [](Visit& visit) {
                      visit.Reach({InGameEventType::WeeklyQuest});
                      visit.StartAtHome(kLevel);
                    }});
  sights.push_back({"WeeklyQuest", OpenWeeklyQuests});
  sights.push_back({"WeeklyQuestChest", [](Visit& visit) {
                      OpenWeeklyQuests(visit);
                      visit.Tap("Chest 2");
                    }});
  sights.push_back({"WeeklyQuestClaim",
                    [](Visit& visit) {
                      OpenWeeklyQuests(visit);
                      visit.Tap("Chest 1");
                      visit.UntilScreen("RewardScreen");
                    },
                    1.2f});
  // Back on the list, the claimed chest open and ticked.
  sights.push_back({"WeeklyQuestClaimed", [](Visit& visit) {
                      OpenWeeklyQuests(visit);
                      visit.Tap("Chest 1");
                      visit.UntilScreen("RewardScreen");
                      visit.Wait(2);
                      visit.TapWhenShown("Continue");
                      visit.UntilNoScreen();
                      visit.Tap("WeeklyQuest");
                      visit.UntilScreen("WeeklyQuest");
                    }});
}

void AddStrawberryJuice(std::vector<Sight>& sights) {
  sights.insert(sights.end(), {
                                  {"StrawberryJuiceIntro",
                                   [](Visit& visit) {
                                     visit.Reach({InGameEventType::SeasonPass, InGameEventType::WinStreak,
                                                  InGameEventType::StrawberryJuice});
                                     Const::LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS =
                                         Const::LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK = Const::LEVEL_UNLOCK_THEMATIC_OFFER =
                                             Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE = 1000;
                                     visit.Start(Const::LEVEL_UNLOCK_STRAWBERRY_JUICE);
                                     visit.UntilScreen("PopupIntro");
                                   }},
                                  {"StrawberryJuice",
                                   [](Visit& visit) {
                                     StartInTheJuice(visit, 7, 1);
                                     visit.Tap("StrawberryJuice");
                                     visit.UntilScreen("StrawberryJuice");
                                   }},
                                  // What a won level collected flies home.
                                  {"HomeStrawberryJuiceGain",
                                   [](Visit& visit) {
                                     StartInTheJuice(visit, 3, 0);
                                     User::data->current_strawberry_juice_collected_item = 14;
                                     ScreenManager::Load("Home");
                                     visit.UntilScene("Home");
                                   },
                                   0.9f},
                                  {"HomeStrawberryJuice",
                                   [](Visit& visit) {
                                     StartInTheJuice(visit, 7, 1);
                                     ScreenManager::Load("Home");
                                     visit.UntilScene("Home");
                                     visit.Wait(3);
                                   }},
                              });
}

void AddSeasonPass(std::vector<Sight>& sights) {
  sights.insert(
      sights.end(),
      {
          {"SeasonPassTutorial", [](Visit& visit) { SeasonPassTutorial(visit, 1); }},
          {"SeasonPassTutorialFirstReward", [](Visit& visit) { SeasonPassTutorial(visit, 2); }},
          {"SeasonPassTutorialGoldPass", [](Visit& visit) { SeasonPassTutorial(visit, 3); }},
          {"SeasonPassOffer", [](Visit& visit) { SeasonPassTutorial(visit, 4); }},
          {"SeasonPassIntro",
           [](Visit& visit) {
             visit.Reach({InGameEventType::SeasonPass, InGameEventType::WinStreak, InGameEventType::StrawberryJuice});
             Const::LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK = Const::LEVEL_UNLOCK_STRAWBERRY_JUICE = 1000;
             visit.Start(Const::LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS,
                         [](UserData& record) { record.season_pass_first_ever_unlocked = true; });
             visit.UntilScreen("SeasonPassIntro");
           }},
          {"HomeSeasonPass", [](Visit& visit) { StartInTheSeason(visit, InTheSeason(9, 9)); }},
          // The replay of three wins that reach a checkpoint: the bar, then the rows.
          {"SeasonPassReplay", [](Visit& visit) { OpenSeasonPass(visit, InTheSeason(9, 6)); }, 0.9f},
          {"SeasonPass", [](Visit& visit) { OpenSeasonPass(visit, InTheSeason(9, 6)); }, 8},
          {"SeasonPassGold", [](Visit& visit) { OpenSeasonPass(visit, InTheSeason(20, 20, true)); }},
          // Seasons of a theme, which the remote schedule gives: their colours and their header's decoration.
          {"SeasonPassChristmas", [](Visit& visit) { OpenThemedSeasonPass(visit, EventName::Christmas); }},
          {"SeasonPassValentine", [](Visit& visit) { OpenThemedSeasonPass(visit, EventName::Valentine); }},
          {"StoreGoldPassBanner",
           [](Visit& visit) {
             StartInTheSeason(visit, InTheSeason(9, 9));
             visit.Tap("ShopTab");
             visit.Wait(1);
           }},
          {"SeasonPassBank",
           [](Visit& visit) {
             OpenSeasonPass(visit, InTheSeason(150, 150, true));
             for (int swipe = 0; swipe < 10; ++swipe) visit.Swipe({360, 1300}, {360, 300});
           },
           2},
      });
}

// At home in this week's collect-token run, which greets the player first, with tokens banked and milestones claimed.
void JoinTokenRun(Visit& visit, int tokens, int claimed) {
  Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE = 1000;
  visit.Reach({InGameEventType::CollectXToken});
  visit.Start(Const::LEVEL_UNLOCK_LIVE_OPS_COLLECT_TOKEN_EVENT);
  visit.UntilScreen("LiveOpsCollectToken");
  visit.Back();
  visit.UntilNoScreen();
  User::data->live_ops_token = tokens;
  User::data->last_index_collect_live_ops_reward = claimed;
}

// The cinema's first cup set, whose opening plays first.
// On the last day of a run.
void OpenTokenOffer(Visit& visit) {
  visit.StartAtHome(kLevel);
  User::data->live_ops_token_time_remain = 50000;
  User::data->last_joined_collect_token_endedtime = Clock::Now().AddSeconds(50000);
  visit.OpenScreen<LiveOpsCollectTokenOfferController>([](LiveOpsCollectTokenOfferController& screen) {
    screen.Setup(*LiveOpsTokenEventData::Get().Find(EventName::CoffeeSmash), Const::TOKEN_PACK_ITEM);
  });
}

void OpenCinema(Visit& visit) {
  visit.StartAtHome(kLevel, [](UserData& record) { record.coffee_cinema_tutorial_completed = true; });
  visit.TapWhenShown("CoffeeCinema");
  visit.UntilScreen("CoffeeCinema");
}

// Every event greets in turn; the player takes each greeting's way on, or closes it, and comes back home.
void CloseGreetings(Visit& visit) {
  for (int i = 0; i < 30 && !visit.TopScreen().empty(); ++i) {
    visit.UntilScreen(visit.TopScreen());
    const std::string greeting = visit.TopScreen();
    visit.Back();
    visit.Wait(1.5f);
    if (visit.TopScreen() == greeting && visit.CanTap("Start")) {
      visit.Tap("Start");
      visit.Wait(1.5f);
    }
  }
  visit.Tap("HomeTab");
  visit.Wait(2);
}

// Home with every live event's button that a Tuesday runs, each greeting taken or closed as a player would.
void MeetEveryEvent(Visit& visit) {
  visit.ReachEveryEvent();
  // A Tuesday, when the missions, the digging and the bomb-bridge duel run beside the longer events.
  visit.Skip(6 * 86400);
  visit.Start(80);
  visit.UntilScene("Home");
  visit.Wait(3);
  CloseGreetings(visit);
}

std::vector<Sight> MakeSights() {
  std::vector<Sight> sights{
      // ---- The level
      {"LevelStart", [](Visit& visit) { visit.StartLevel(kLevel); }},
      {"LevelMidPlay",
       [](Visit& visit) {
         visit.StartLevel(kLevel);
         PlayLevel(visit, 8);
       }},
      {"LevelEnd",
       [](Visit& visit) {
         visit.StartLevel(kLevel);
         PlayLevel(visit);
       },
       1},
      // The first level's pointing hand, an express delivery's countdown, and a roped pair.
      {"LevelTutorial",
       [](Visit& visit) {
         visit.Start(1, [](UserData& record) { record.IsTutorial1Complete = false; });
         visit.UntilReady();
       }},
      {"LevelExpress", [](Visit& visit) { visit.StartLevel(43); }, 3},
      {"LevelRoped",
       [](Visit& visit) {
         visit.StartLevel(38);
         PlayLevel(visit, 4);
       }},
      {"ClaimPopup",
       [](Visit& visit) {
         visit.StartAtHome(kMysteryLevel, [](UserData& record) { record.isMysteryTrayUnlocked = false; });
         visit.Tap("PlayButton");
         visit.UntilScreen("ClaimPopup");
       }},
      {"HardLevelWarning",
       [](Visit& visit) {
         visit.StartAtHome(kHardLevel);
         visit.Tap("PlayButton");
         visit.UntilScreen("HardLevelWarning");
       },
       0.8f},
      {"TimeDoubleReward",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         AdsManager::nextRVeCPM = 1000;
         visit.Tap("PlayButton");
         visit.UntilScreen("TimeDoubleReward");
       }},
      {"ClaimNewBooster",
       [](Visit& visit) {
         visit.StartAtHome(3, [](UserData& record) {
           record.isSortUnlocked = false;
           record.booster_sort = 0;
         });
         visit.Tap("PlayButton");
         visit.UntilScreen("ClaimNewBooster");
       }},
      {"PopupBuyBooster",
       [](Visit& visit) {
         visit.StartLevel(kLevel, [](UserData& record) { record.booster_sort = 0; });
         visit.Tap("Sort");
         visit.UntilScreen("PopupBuyBooster");
       }},
      {"BoosterRecommendation",
       [](Visit& visit) {
         // It comes when only tied trays are left to tap and one slot is free.
         visit.StartLevel(kLevel);
         PlayLevel(visit, 8);
         GameController::instance->ShowBoosterRecommendation();
         visit.UntilScreen("BoosterRecommendation");
       }},
      // The rewards and the piggy bank, and then the league's board.
      {"GameWin", Win, 3},
      {"GameWinLeague", Win, 6},
      {"LoseWarning",
       [](Visit& visit) {
         visit.StartLevel(kLevel);
         Jam(visit);
       }},
      {"GameLose",
       [](Visit& visit) {
         visit.StartLevel(kLevel);
         Jam(visit);
         visit.Tap("Close");
         visit.UntilScreen("GameLose");
       }},
      {"LevelSettings",
       [](Visit& visit) {
         visit.StartLevel(kLevel);
         visit.Tap("Settings");
         visit.UntilScreen("Settings");
       }},
      {"WarningHeart",
       [](Visit& visit) {
         visit.StartLevel(kLevel);
         PlayLevel(visit, 1);
         visit.Tap("Settings");
         visit.UntilScreen("Settings");
         visit.Tap("Quit");
         visit.UntilScreen("WarningHeart");
       }},
      {"AdvertVideo",
       [](Visit& visit) {
         visit.Set("advertOutcome", R"("ask")");
         visit.StartLevel(kLevel);
         Jam(visit);
         visit.Tap("Video");
       },
       0.5f},
      {"AdvertBanner",
       [](Visit& visit) {
         visit.SetRemote("banner_start_lv", "2");
         visit.StartLevel(kLevel);
       }},
      {"AdvertInterstitial", Interstitial, 1},
      {"RvLimit",
       [](Visit& visit) {
         visit.SetRemote("rv_limit", "true");
         visit.SetRemote("rv_limit_amount", "1");
         visit.SetRemote("rv_limit_time", "100");
         visit.Set("advertOutcome", R"("reward")");
         visit.StartAtHome(kLevel);
         for (int i = 0; i < 2; ++i) {
           AdsManager::ShowRewardAds("Gallery", [](bool) {});
           visit.Wait(0.5f);
         }
         visit.UntilScreen("RvLimit");
       }},
      {"Message",
       [](Visit& visit) {
         visit.Set("advertsReady", "false");
         visit.StartLevel(kLevel);
         Jam(visit);
         visit.Tap("Video");
         visit.UntilScreen("Popup");
       }},

      // ---- Lives
      {"OutOfLives",
       [](Visit& visit) {
         visit.StartAtHome(kLevel, [](UserData& record) { record.heart = 0; });
         visit.Tap("PlayButton");
         visit.UntilScreen("OutOfLives");
       }},
      {"PopupNotification",
       [](Visit& visit) {
         visit.StartAtHome(kLevel, [](UserData& record) { record.heart = 0; });
         visit.Tap("PlayButton");
         visit.UntilScreen("OutOfLives");
         visit.Tap("Close");
         visit.UntilScreen("PopupNotification");
       }},
      {"MiniLivesStore",
       [](Visit& visit) {
         visit.StartAtHome(kLevel, [](UserData& record) {
           record.heart = 2;
           record.CoinTransaction(-record.money);
         });
         visit.Tap("LivesPill");
         visit.UntilScreen("OutOfLives");
         visit.Tap("Refill");
         visit.UntilScreen("MiniLivesStore");
       }},

      // ---- Home
      {"Home", [](Visit& visit) { visit.StartAtHome(kLevel); }},
      {"HomeWithOffers",
       [](Visit& visit) {
         visit.Skip(2 * 86400);
         // The album's start popup waits for its button, and has pictures of its own.
         Const::LEVEL_UNLOCK_COLLECTION_CARD = Const::LEVEL_UNLOCK_GLOBAL + 1;
         visit.Start(Const::LEVEL_UNLOCK_GLOBAL);
         visit.UntilScene("Home");
         visit.Wait(3);
         // What greets the player goes the way a player sends it.
         for (int i = 0; i < 8 && !visit.TopScreen().empty(); ++i) {
           visit.UntilScreen(visit.TopScreen());
           visit.Back();
           visit.Wait(1.5f);
         }
       }},
      {"HomeEveryEvent", MeetEveryEvent},
      // The same player back after four days away: what ended meanwhile shows as finished.
      {"HomeEveryEventEnded",
       [](Visit& visit) {
         MeetEveryEvent(visit);
         visit.Pause();
         visit.Skip(4 * 86400);
         visit.Resume();
         visit.Wait(3);
         CloseGreetings(visit);
       }},
      {"HomeLockedTab",
       [](Visit& visit) {
         visit.Reach({InGameEventType::DailyChallenge});
         visit.StartAtHome(Const::LEVEL_UNLOCK_DAILY_CHALLENGE - 1);
         visit.Tap("ChallengeTabLock");
       },
       0.8f},
      {"HomeShop", OpenShop},
      {"HomeSettings",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         visit.Tap("Settings");
         visit.UntilScreen("Settings");
       }},
      {"Store",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         visit.OpenScreen<StoreController>();
       },
       2},
      {"MiniCoinStore",
       [](Visit& visit) {
         visit.StartLevel(kLevel, [](UserData& record) { record.CoinTransaction(100 - record.money); });
         Jam(visit);
         visit.Tap("PlayOn");
         visit.UntilScreen("MiniCoinStore");
       },
       2},
      {"MiniTicketStore",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         visit.OpenScreen<MiniTicketStoreController>();
       },
       2},
      {"PurchaseDialog",
       [](Visit& visit) {
         OpenShop(visit);
         visit.Tap("Buy pack.medium");
       }},
      {"RewardPopup",
       [](Visit& visit) {
         visit.Set("purchaseOutcome", R"("completed")");
         OpenShop(visit);
         visit.Tap("Buy pack.medium");
         visit.UntilScreen("RewardPopup");
       }},
      {"PiggyBank",
       [](Visit& visit) {
         visit.StartAtHome(kLevel, [](UserData& record) { record.piggy_saving_amount = 1200; });
         visit.Tap("PiggyBank");
         visit.UntilScreen("PiggyBank");
       }},
      {"PiggyBankNotFull",
       [](Visit& visit) {
         visit.StartAtHome(kLevel, [](UserData& record) { record.piggy_saving_amount = 1200; });
         visit.Tap("PiggyBank");
         visit.UntilScreen("PiggyBank");
         visit.Tap("Buy");
       },
       0.6f},
      // The overlay while the game service answers.
      {"Connecting",
       [](Visit& visit) {
         visit.Set("signIn", R"("success")");
         visit.StartAtHome(kLevel);
         visit.Tap("Settings");
         visit.UntilScreen("Settings");
         visit.Tap("Connect");
       },
       0.1f},
      {"NoAds",
       [](Visit& visit) {
         Interstitial(visit);
         visit.TapWhenShown("Continue");
         visit.UntilScreen("NoAds");
       }},
      {"StarterPack",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         visit.OpenScreen<StarterPackController>(
             [](StarterPackController& popup) { popup.Setup(Const::STARTER_PACK_ITEM); });
       }},
      {"ThematicOffer",
       [](Visit& visit) {
         visit.Skip(2 * 86400);
         visit.Start(Const::LEVEL_UNLOCK_THEMATIC_OFFER);
         visit.UntilScreen("ThematicOffer");
       }},
      {"ItalyDeal",
       [](Visit& visit) {
         Const::LEVEL_UNLOCK_THEMATIC_OFFER = 1000;
         visit.Start(Const::LEVEL_UNLOCK_DEAL_EVENT);
         visit.UntilScreen("ItalyDeal");
       }},
      {"FranceDeal",
       [](Visit& visit) {
         Const::LEVEL_UNLOCK_THEMATIC_OFFER = 1000;
         visit.Start(Const::LEVEL_UNLOCK_DEAL_EVENT + 6, [](UserData& record) { record.deal_notify["1"] = false; });
         visit.UntilScreen("FranceDeal");
       }},

      // ---- The wheels, the reward chain and the profile
      {"LuckyWheel", OpenWheel},
      {"LuckyWheelSpinning",
       [](Visit& visit) {
         OpenWheel(visit);
         visit.Tap("FreeSpin");
       },
       1.2f},
      {"LuckyWheelStopped",
       [](Visit& visit) {
         OpenWheel(visit);
         visit.Tap("FreeSpin");
       },
       9},
      {"SuperWheel",
       [](Visit& visit) {
         visit.Set("purchaseOutcome", R"("completed")");
         visit.StartAtHome(kLevel, [](UserData& record) {
           record.spinRV_remain = 0;
           record.last_spin_time = Clock::Now();
         });
         // With the day's spins used, the button opens the super wheel.
         visit.Tap("Spin");
         visit.UntilScreen("SuperWheel");
         visit.TapWhenShown("Buy");
         visit.UntilScreen("SuperWheel");
       },
       1.3f},
      {"JoyBundles", OpenChain},
      {"JoyBundlesClaim",
       [](Visit& visit) {
         OpenChain(visit);
         visit.Tap("Claim 1");
       },
       0.6f},
      {"JoyBundlesClaimed",
       [](Visit& visit) {
         OpenChain(visit);
         visit.Tap("Claim 1");
       },
       4},
      // Once every step is claimed.
      {"JoyBundlesThankYou",
       [](Visit& visit) {
         OpenChain(visit);
         visit.Back();
         visit.UntilNoScreen();
         User::data->joy_bundle_last_claimed_milestone = User::data->joy_bundle_total_milestones - 1;
         visit.Tap("JoyBundle");
         visit.UntilScreen("JoyBundles");
       }},
      {"Profile",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         visit.Tap("Avatar");
         visit.UntilScreen("Profile");
       }},
      {"EditProfile", OpenEditProfile},
      {"EditProfileFrames",
       [](Visit& visit) {
         OpenEditProfile(visit);
         visit.Tap("Frames");
       },
       0.8f},
      {"EditProfileBadges",
       [](Visit& visit) {
         OpenEditProfile(visit);
         visit.Tap("Badges");
       },
       0.8f},
      // Taken while the caret blinks on.
      {"EditName",
       [](Visit& visit) {
         OpenEditProfile(visit);
         visit.Tap("EditName");
       },
       2.2f},

      // ---- The maps
      {"HomeMapPartBuilt", [](Visit& visit) { StartBuilding(visit, 0, 2, 10, 0); }},
      {"BuildPanel",
       [](Visit& visit) {
         StartBuilding(visit, 0, 2, 10, 400);
         visit.Tap("Build");
         visit.PressWhenShown("Build");
       },
       0.8f},
      // A map past the list stands for everything built.
      {"HomeMapFinished", [](Visit& visit) { StartBuilding(visit, 1000, 0, 0, 0); }},
      {"MapViewer",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         visit.Tap("ViewMap");
         visit.Wait(1);
         visit.Tap("Next");
       }},
      {"MapViewerGift",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         visit.Tap("ViewMap");
         visit.Wait(1);
         visit.Tap("Gift");
       }},

      // ---- The league
      {"LeagueTutorial",
       [](Visit& visit) {
         visit.Start(Const::LEVEL_UNLOCK_LEAGUE, [](UserData& record) { record.tutorial_completed = false; });
         visit.UntilScreen("LeagueTutorial");
       },
       3},
      {"League", [](Visit& visit) { OpenLeague(visit); }},
      {"GlobalBoard",
       [](Visit& visit) {
         OpenLeague(visit, Const::LEVEL_UNLOCK_GLOBAL);
         for (const char* tab : {"TabWeekly", "TabGlobal"}) {
           visit.Tap(tab);
           visit.Wait(0.5f);
         }
       }},
      {"Promoted", EndWeek},
      {"RewardScreen",
       [](Visit& visit) {
         EndWeek(visit);
         visit.TapWhenShown("Claim");
         visit.UntilScreen("RewardScreen");
       },
       3},
      // ---- The daily challenge
      {"DailyChallenge", [](Visit& visit) { OpenCalendar(visit); }},
      // A month of four rows, which begins on a Sunday.
      {"DailyChallengeFebruary",
       [](Visit& visit) {
         visit.Skip(335 * 86400.0);
         OpenCalendar(visit);
       }},
      {"DailyChallengeLocked",
       [](Visit& visit) {
         OpenCalendar(visit, [](UserData& record) { record.last_time_open_DC = DateTime(2025, 4, 2, 9); });
       }},
      {"DailyLogin",
       [](Visit& visit) {
         // The third day of the first week, the day after the second was claimed.
         visit.Reach({InGameEventType::DailyLogin});
         visit.Start(kLevel, [](UserData& record) {
           record.daysReceived = {0, 1, 1, 0, 0, 0, 0, 0, 0};
           record.currentLoginDay = 2;
           record.lastReceiveDay = Clock::Now().AddDays(-1);
         });
         visit.UntilScreen("DailyLogin");
       }},
      // Home, with the login's button and its notice, the week's popup closed unclaimed.
      {"DailyLoginButton",
       [](Visit& visit) {
         visit.Reach({InGameEventType::DailyLogin});
         visit.StartAtHome(kLevel, [](UserData& record) {
           record.daysReceived[1] = 0;
           record.lastReceiveDay = DateTime(1970, 1, 1);
         });
         visit.UntilScreen("DailyLogin");
         visit.Back();
         visit.UntilNoScreen();
       }},
      {"DailyReward",
       [](Visit& visit) {
         visit.Reach({InGameEventType::DailyReward});
         visit.StartAtHome(kLevel);
         visit.Tap("DailyReward");
         visit.UntilScreen("DailyReward");
       }},
      // The timed gift waits, and two videos of the chain are claimed.
      {"DailyRewardWaiting",
       [](Visit& visit) {
         visit.Reach({InGameEventType::DailyReward});
         visit.StartAtHome(kLevel, [](UserData& record) {
           record.reward_remain_time = 3 * 3600 + 20 * 60;
           record.last_time_open_daily_reward = record.farest_time_open_daily_reward = Clock::Now();
           record.last_ads_reward_index = 2;
         });
         visit.Tap("DailyReward");
         visit.UntilScreen("DailyReward");
       }},
      {"DCTutorial",
       [](Visit& visit) {
         visit.Reach({InGameEventType::DailyChallenge});
         visit.StartAtHome(Const::LEVEL_UNLOCK_DAILY_CHALLENGE);
         visit.Tap("ChallengeTab");
         visit.UntilScreen("DCTutorial");
       },
       2},
      {"DailyChallengeReward",
       [](Visit& visit) {
         OpenCalendar(visit, [](UserData& record) {
           record.daily_challenge_monthly_number = 3;
           record.challenge_medal = record.last_progress_bar = 4;
           record.is_first_time_DC_v2 = false;
           for (int milestone = 0; milestone < 9; ++milestone)
             record.daily_challenge_reward[milestone] = milestone == 0;
         });
         visit.Tap("Pass");
         visit.UntilScreen("DailyChallengeReward");
       }},
      {"StackMinigame", [](Visit& visit) { PlayChallenge(visit, 3); }},
      {"StackMinigameWin",
       [](Visit& visit) {
         PlayChallenge(visit, 3);
         PlayLevel(visit);
         visit.WaitUntil("the win panel", [&] { return visit.CanTap("Collect"); });
       }},
      // Back on the calendar: the day stamped, and its medal on the way to the bar.
      {"DailyChallengeDayWon",
       [](Visit& visit) {
         PlayChallenge(visit, 3);
         PlayLevel(visit);
         visit.TapWhenShown("Collect");
         visit.UntilScene("Home");
       },
       2.2f},
      {"StackMinigameRetry", [](Visit& visit) { LoseChallenge(visit, 3); }},
      {"StackMinigameLose", [](Visit& visit) { LoseChallenge(visit, 1); }},
      {"Chest", OfferChest},

      // ---- The race
      {"RaceIntro",
       [](Visit& visit) {
         Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE =
             kLevel + 1000;
         visit.Reach({InGameEventType::Racing});
         visit.Start(kLevel, [](UserData& record) { record.race_ended_event_time = DateTime::Min(); });
         visit.UntilScreen("PopupIntro");
       }},
      {"LiveOpsRoastRush", [](Visit& visit) { Race(visit, 2, 4); }, 5},
      {"LiveOpsRoastRushFinish", [](Visit& visit) { Race(visit, 5, 1); }, 6},

      // ---- The barista cup
      {"LiveOpsBaristaCup", [](Visit& visit) { BaristaCup(visit, false); }, 4},
      {"LiveOpsBaristaCupFinished", [](Visit& visit) { BaristaCup(visit, true); }, 5},

      // ---- The Gold Rush
      {"LiveopsGoldRushFinding",
       [](Visit& visit) {
         visit.Skip(86400);
         visit.StartAtHome(30, [](UserData& record) { record.battle_ended_event_time = DateTime(2025, 1, 1); });
         visit.OpenScreen<LiveopsBattleRoyaleFindingController>();
       },
       5},
      {"LiveOpsGoldRush", [](Visit& visit) { GoldRush(visit, 2, 1); }, 4},
      {"LiveOpsGoldRushLost", [](Visit& visit) { GoldRush(visit, 2, 2, true); }, 4},
      {"LiveOpsGoldRushWon", [](Visit& visit) { GoldRush(visit, 7, 6); }, 8},

      // ---- The bomb bridge
      {"LiveOpsBombBridgeEventIntro",
       [](Visit& visit) {
         visit.Skip(4 * 86400);
         visit.StartAtHome(24);
         visit.OpenScreen<LiveOpsBombBridgeEventIntroController>();
       }},
      {"LiveOpsBombBridge", [](Visit& visit) { BombBridge(visit, 300, 120, 60); }, 4},
      {"LiveOpsBombBridgeWon", [](Visit& visit) { BombBridge(visit, 800, 260, 20); }, 7},
      {"LiveOpsBombBridgeLost", [](Visit& visit) { BombBridge(visit, -500, 0, 40, true); }, 5},
      {"ChestOpen",
       [](Visit& visit) {
         OfferChest(visit);
         // Once the chest has landed and asks to be opened.
         visit.WaitUntil("the chest", [&] { return visit.Shows(Localizes::Get(LocalizedKey::TAP_TO_OPEN)); });
         visit.Tap("Continue");
       },
       3},
      // The developers' screens, reached by the hidden pattern on the level label.
      {"Debug", OpenDebug},
      {"DebugRemote",
       [](Visit& visit) {
         OpenDebug(visit);
         visit.Tap("OnRemoteButtonTap");
         visit.UntilScreen("DebugRemote");
         // The second shipped group, whose values differ from the built-in ones.
         visit.Tap("1");
       }},
      {"LiveOpsCollectToken",
       [](Visit& visit) {
         Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = 1000;
         visit.Reach({InGameEventType::CollectXToken});
         visit.Start(Const::LEVEL_UNLOCK_LIVE_OPS_COLLECT_TOKEN_EVENT);
         visit.UntilScreen("LiveOpsCollectToken");
       }},
      // The December run, in the Christmas theme.
      {"LiveOpsCollectTokenChristmas",
       [](Visit& visit) {
         visit.Skip((DateTime(2025, 12, 17, 10, 0, 0) - Clock::Now()).TotalSeconds());
         Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE = 1000;
         visit.Reach({InGameEventType::CollectXToken});
         visit.Start(Const::LEVEL_UNLOCK_LIVE_OPS_COLLECT_TOKEN_EVENT);
         visit.UntilScreen("LiveOpsCollectToken");
       }},
      {"LiveOpsCollectTokenClaim",
       [](Visit& visit) {
         JoinTokenRun(visit, 95, 0);
         visit.TapWhenShown("CollectToken");
         visit.UntilScreen("LiveOpsCollectToken");
       },
       0.9f},
      // A level of the run: the theme's tokens ride the belt among the cups.
      {"LevelTokens",
       [](Visit& visit) {
         JoinTokenRun(visit, 12, -1);
         visit.TapWhenShown("PlayButton");
         visit.UntilReady();
       }},
      {"LiveOpsCollectTokenOffer", OpenTokenOffer},
      // Bought: the bundle's coins and the offer's tokens.
      {"LiveOpsCollectTokenOfferThanks",
       [](Visit& visit) {
         visit.Set("purchaseOutcome", R"("completed")");
         OpenTokenOffer(visit);
         visit.TapWhenShown("Buy");
         visit.UntilScreen("RewardPopup");
       },
       1},
      {"LiveOpsCollectTokenVer2",
       [](Visit& visit) {
         // A Wednesday of the Halloween run.
         visit.Skip((DateTime(2025, 10, 22, 10, 0, 0) - Clock::Now()).TotalSeconds());
         Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE = 1000;
         visit.Reach({InGameEventType::CollectXToken});
         visit.Start(Const::LEVEL_UNLOCK_LIVE_OPS_COLLECT_TOKEN_EVENT);
         visit.UntilScreen("LiveOpsCollectTokenVer2");
       }},
      {"LiveOpsCollectTokenVer2Finished",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         visit.OpenScreen<LiveOpsCollectTokenVer2FinishedController>(
             [](LiveOpsCollectTokenVer2FinishedController& screen) {
               screen.Init(LiveOpsTokenEventData::Get().Find(EventName::Halloween)->eventAsset);
             });
       }},
      {"LiveOpsCollectionEventIntro",
       [](Visit& visit) {
         Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE = 1000;
         visit.Reach({InGameEventType::CollectionEvent});
         visit.Start(Const::LEVEL_UNLOCK_LIVE_OPS_COLLECTION_EVENT);
         visit.UntilScreen("LiveOpsCollectionEventIntro");
       }},
      {"LiveOpsCollectionEvent",
       [](Visit& visit) {
         Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE = 1000;
         visit.Reach({InGameEventType::CollectionEvent});
         visit.Start(Const::LEVEL_UNLOCK_LIVE_OPS_COLLECTION_EVENT);
         visit.UntilScreen("LiveOpsCollectionEventIntro");
         // Enough cups for the second milestone, so that the screen opens on a claim.
         User::data->live_ops_collection_event_progress = 170;
         User::data->last_index_collect_live_ops_collection_reward = 0;
         visit.TapWhenShown("Play");
         visit.UntilScreen("LiveOpsCollectionEvent");
       },
       0.8f},
      {"CoffeeCinemaOpening", OpenCinema, 2.4f},
      {"CoffeeCinema", OpenCinema, 8},
      {"CoffeeCinemaCup",
       [](Visit& visit) {
         visit.Set("advertOutcome", R"("reward")");
         OpenCinema(visit);
         visit.TapWhenShown("WatchVideo");
         visit.TapWhenShown("Cup 3");
       },
       1.2f},
      {"LevelBuilder", OpenInBuilder},
      {"LevelBuilderSpawner",
       [](Visit& visit) {
         const auto spawner =
             OpenInBuilderWith<SpawnTray>(visit, [](const LayerData& layer) { return !layer.spawnTrayDatas.empty(); });
         visit.Tap("SelectMode");
         visit.Tap(OnScreen(spawner->node.Position() + Vec3(0, 0.45f, -1)));
         visit.WaitUntil("the spawner panel", [&] { return visit.CanTap("SaveAndClose"); });
       }},
      {"LevelBuilderGlue",
       [](Visit& visit) {
         const auto glue =
             OpenInBuilderWith<PackGlue>(visit, [](const LayerData& layer) { return !layer.packGlueDatas.empty(); });
         visit.Tap("SelectMode");
         visit.Tap(OnScreen(glue->Packs().front()->node.Position() + Vec3(0, 0.45f, 0)));
         visit.WaitUntil("the tray panel", [&] { return visit.CanTap("CloseSelectMode"); });
       }},
      {"LevelBuilderRope",
       [](Visit& visit) {
         const auto rope = OpenInBuilderWith<PackRope>(
             visit,
             [](const LayerData& layer) {
               return std::ranges::any_of(layer.packs, [](const PackCoffeeData& tray) { return tray.IsRoped(); });
             },
             [](PackRope& rope) -> Node& { return rope.Packs().front()->node; });
         visit.Tap("SelectMode");
         visit.Tap(OnScreen(rope->Packs().front()->node.Position() + Vec3(0, 0.45f, 0)));
         visit.WaitUntil("the tray panel", [&] { return visit.CanTap("CloseSelectMode"); });
       }},
      {"LevelBuilderPalette",
       [](Visit& visit) {
         OpenInBuilder(visit);
         visit.Tap("PickElement");
         // The pointer's ghost on a free tile at the board's left.
         visit.Move(OnScreen({-8, 0, 4.5f}));
         visit.Step(2);
       }},
      {"LevelBuilderErase",
       [](Visit& visit) {
         OpenInBuilder(visit);
         visit.Tap("OnToggleEraseValueChange");
         visit.Move(OnScreen({-6, 0, 2}));
         visit.Step(2);
       }},
      {"LevelBuilderTray",
       [](Visit& visit) {
         OpenInBuilder(visit);
         visit.Tap("SelectMode");
         // The tray in the middle of the layer in front.
         const auto trays = CreateLevelManager::instance->CurrentLayer()->FindAllInChildren<PackCoffee>();
         visit.Tap(Visit::Flip(Vec2(Camera::Main()->WorldToScreen(trays.back()->node.Position()))));
         visit.WaitUntil("the tray panel", [&] { return visit.CanTap("CloseSelectMode"); });
       }},
      {"Demos",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         ScreenManager::Load("Demos");
         visit.UntilScene("Demos");
         visit.Tap("m_SecretKeyInputField");
         visit.Type("hidden");
         visit.Press({360, 500});
         visit.Move({420, 560});
       }},
  };
  AddSeasonPass(sights);
  AddWinStreak(sights);
  AddStrawberryJuice(sights);
  AddWeeklyQuests(sights);
  AddTutorials(sights);
  AddCoffeeMissions(sights);
  AddDigging(sights);
  AddCardSights(sights);
  return sights;
}

}  // namespace

const std::vector<Sight>& Sights() {
  static const std::vector<Sight> sights = MakeSights();
  return sights;
}

}  // namespace velmora
