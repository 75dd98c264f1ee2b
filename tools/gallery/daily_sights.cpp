// The daily features' pictures: the daily challenge and its minigame, the login, the daily reward, the coffee missions
// and the digging.

#include "config/const.h"
#include "core/user.h"
#include "daily/challenge/daily_challenge_rules.h"
#include "daily/digging/digging_rules.h"
#include "daily/missions/coffee_mission_manager.h"
#include "daily/missions/coffee_mission_rules.h"
#include "drive/bot.h"
#include "gallery/sights.h"
#include "puzzle/controller/game_controller.h"

namespace velmora {
namespace {

// The calendar of the daily challenge, for a player who has seen its tutorial and had the day's free ticket.
void OpenCalendar(Visit& visit, const Visit::Edit& edit = {}) {
  visit.Reach({InGameEventType::DailyChallenge});
  visit.StartAtHome(LEVEL_UNLOCK_DAILY_CHALLENGE, [&](UserData& record) {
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

// The coffee missions as a player meets them at their unlock level: the screen with its help, then home.
void OpenCoffeeMissions(Visit& visit) {
  Visit::HoldBackOffers();
  visit.Reach({InGameEventType::CoffeeMission});
  visit.Start(LEVEL_UNLOCK_COFFEE_MISSION);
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

// The digging event on a Sunday of its window, at its unlock level: its intro.
void OpenDigging(Visit& visit) {
  Visit::HoldBackOffers();
  visit.Reach({InGameEventType::DiggingEvent});
  visit.Start(LEVEL_UNLOCK_DIGGING_EVENT);
  visit.UntilScreen("PopupIntro");
}

// The same, joined: its how-it-works read, on its first stage.
void OpenDiggingStage(Visit& visit) {
  OpenDigging(visit);
  visit.Wait(1);
  visit.Tap("Start");
  visit.UntilScreen("Information");
  visit.Wait(1);
  visit.Tap("Continue");
  visit.UntilScreen("DiggingEvent");
}

void AddDigging(std::vector<Sight>& sights) {
  sights.push_back({"DiggingIntro", OpenDigging});
  // Home with both events' buttons: the missions' stamp and the pickaxes.
  sights.push_back({"DailyEventButtons", [](Visit& visit) {
                      Visit::HoldBackOffers();
                      visit.Reach({InGameEventType::CoffeeMission, InGameEventType::DiggingEvent});
                      visit.Start(LEVEL_UNLOCK_DIGGING_EVENT);
                      // Both greet: the missions with their help, the digging event with its intro.
                      for (int greeting = 0; greeting < 3; ++greeting) {
                        visit.WaitUntil("a greeting", [&] { return !visit.TopScreen().empty(); });
                        visit.Wait(1);
                        visit.TopScreen() == "Information" ? visit.Tap("Continue") : visit.Back();
                      }
                      visit.UntilNoScreen();
                    }});
  sights.push_back({"DiggingEvent", [](Visit& visit) {
                      OpenDiggingStage(visit);
                      visit.Wait(1);
                      // A block breaks under the first pickaxe.
                      visit.Tap("Block 0,3");
                    }});
  // The last stage dug out: the finale, and every chest to claim.
  sights.push_back({"DiggingFinale", [](Visit& visit) {
                      OpenDiggingStage(visit);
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

}  // namespace

void AddDailySights(std::vector<Sight>& sights) {
  const std::vector<Sight> daily{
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
         visit.StartAtHome(LEVEL_UNLOCK_DAILY_CHALLENGE);
         visit.Tap("ChallengeTab");
         visit.UntilScreen("DCTutorial");
       },
       2},
      {"DailyChallengeReward",
       [](Visit& visit) {
         OpenCalendar(visit, [](UserData& record) {
           record.daily_challenge_monthly_number = 3;
           record.daily_challenge_started_time = DateTime(2025, 3, 1);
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
  };
  sights.insert(sights.end(), daily.begin(), daily.end());
  AddCoffeeMissions(sights);
  AddDigging(sights);
}

}  // namespace velmora
