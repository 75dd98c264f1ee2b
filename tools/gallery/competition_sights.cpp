// The competitions' pictures: the league, the race, the barista cup, the Gold Rush and the bomb bridge.

#include "competitions/barista_cup/live_ops_barista_cup_controller.h"
#include "competitions/battle_royale/live_ops_battle_royale_controller.h"
#include "competitions/battle_royale/liveops_battle_royale_finding_controller.h"
#include "competitions/bomb_bridge/live_ops_bomb_bridge_controller.h"
#include "competitions/bomb_bridge/live_ops_bomb_bridge_event_intro_controller.h"
#include "competitions/race/live_ops_racing_controller.h"
#include "config/const.h"
#include "core/user.h"
#include "engine/base/json.h"
#include "engine/host/files.h"
#include "gallery/sights.h"
#include "platform/settings.h"

namespace velmora {
namespace {

void OpenLeague(Visit& visit, int level = kLevel) {
  visit.StartAtHome(level);
  visit.Tap("LeagueTab");
  visit.Wait(1);
}

// Two other players on the global board, as the game service's desktop stand-in keeps them.
void PublishTwoScores() {
  Json scores = Json::Array();
  for (const auto& [name, value] : {std::pair("Marisol", 64), std::pair("Kenji", 12)}) {
    scores.Push(Json::Object({{"userId", name}, {"userName", name}, {"value", value}}));
  }
  Files::Write(Files::Path(Settings::Get().cloudFolder) / "scores.json",
               Json::Object({{"highest_level", scores}}).Dump());
}

void EndWeek(Visit& visit) {
  visit.Start(kLevel, [](UserData& record) {
    record.current_league = 1;
    record.league_weekly_number = Clock::Now().IsoWeek() - 1;
    record.league_score = 900;
  });
  visit.UntilScreen("Promoted");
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

// A player in a Gold Rush on the Thursday after the gallery's day, who has won `won` levels and last saw `shown`, with
// `hoursLeft` of the battle's day to go.
void GoldRush(Visit& visit, int won, int shown, bool failed = false, int hoursLeft = 22) {
  constexpr int kStart = 30;
  visit.Reach({InGameEventType::BattleRoyale});
  visit.Skip(86400);
  Visit::HoldBackOffers();
  visit.Start(kStart + won, [&](UserData& record) {
    record.in_battle_royale = true;
    record.battle_failed = failed;
    record.battleRoyale_level_start = kStart;
    record.battleRoyale_remainOp = won == 0 ? 100 : 100 - 30 * std::min(won, 3);
    record.winnerNumber = 8;
    record.battle_lastProgress = shown;
    record.last_battle_time = Clock::Now().AddHours(-2);
    record.battle_timeFinished = Clock::Now().AddHours(hoursLeft);
    record.battle_first_show = true;
    record.battle_first_showTutorial = true;
    record.battle_started_event_time = Clock::Today();
    record.battle_ended_event_time = Clock::Today().AddDays(3);
  });
  // Home opens the stones by itself when a battle has news; one whose day is over waits for its button.
  if (hoursLeft < 0) visit.TapWhenShown("BattleRoyale");
  visit.UntilScreen(LiveOpsBattleRoyaleController::NAME);
}

// A player in a bomb-bridge duel on the Sunday after the gallery's day, whose cups have pushed the bomb to `offset`.
void BombBridgeDuel(Visit& visit, int offset, int pending, int rivalPending, bool isOver = false) {
  visit.Reach({InGameEventType::BombBridge});
  visit.Skip(4 * 86400);
  Visit::HoldBackOffers();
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

}  // namespace

void AddCompetitionSights(std::vector<Sight>& sights) {
  const std::vector<Sight> competition{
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
      {"GlobalBoardFew",
       [](Visit& visit) {
         OpenLeague(visit, Const::LEVEL_UNLOCK_GLOBAL);
         PublishTwoScores();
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

      // ---- The race
      {"RaceIntro",
       [](Visit& visit) {
         Visit::HoldBackOffers(kLevel + 1000);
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
      // A winner whose day ran out before he saw his last step: once his win panel is continued, the board under it.
      {"LiveOpsGoldRushWonLate",
       [](Visit& visit) {
         GoldRush(visit, 7, 6, false, -1);
         visit.Wait(8);
         visit.TapWhenShown("Continue");
       },
       2},
      {"LiveOpsGoldRushHowItWorks",
       [](Visit& visit) {
         GoldRush(visit, 2, 1);
         visit.TapWhenShown("Info");
         visit.UntilScreen("Information");
       },
       3},

      // ---- The bomb bridge
      {"LiveOpsBombBridgeEventIntro",
       [](Visit& visit) {
         visit.Skip(4 * 86400);
         visit.StartAtHome(24);
         visit.OpenScreen<LiveOpsBombBridgeEventIntroController>();
       }},
      {"LiveOpsBombBridge", [](Visit& visit) { BombBridgeDuel(visit, 300, 120, 60); }, 4},
      {"LiveOpsBombBridgeWon", [](Visit& visit) { BombBridgeDuel(visit, 800, 260, 20); }, 7},
      {"LiveOpsBombBridgeLost", [](Visit& visit) { BombBridgeDuel(visit, -500, 0, 40, true); }, 5},
  };
  sights.insert(sights.end(), competition.begin(), competition.end());
}

}  // namespace velmora
