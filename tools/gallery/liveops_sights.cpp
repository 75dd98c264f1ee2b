// The season pass's, the win streak's, the strawberry juice's and the weekly quests' pictures.

#include "config/const.h"
#include "core/user.h"
#include "gallery/sights.h"
#include "liveops/season_pass/season_pass_data.h"
#include "liveops/season_pass/season_pass_rules.h"
#include "liveops/strawberry_juice/strawberry_juice_rules.h"
#include "liveops/weekly_quests/weekly_quest_controller.h"
#include "liveops/weekly_quests/weekly_quest_manager.h"
#include "liveops/win_streak/win_streak_rules.h"

namespace velmora {
namespace {

// A player of this season who has met the pass, with `points` won and `shown` of them shown at home.
Visit::Edit InTheSeason(int points, int shown, bool hasGoldPass = false) {
  // Returns an edit to be run later, with the arguments copied into it. The clock is read when the
  // edit runs, not when it is made: callers build it before StartInTheSeason has reached the
  // event, and a date taken then could belong to another month.
  return [=](UserData& record) {
    const DateTime now = Clock::Now();
    record.season_pass_first_ever_unlocked = record.season_pass_first_appear = record.inSeasonPassEventTime = true;
    // The joined window is laid over the current month, from the 1st to the 25th: on 14 March it
    // runs from 1 March to 25 March.
    record.last_joined_season_pass_event_startedtime = DateTime(now.Year(), now.Month(), 1);
    record.last_joined_season_pass_event_endedtime = DateTime(now.Year(), now.Month(), 25);
    record.season_pass_points = points;
    // A value below the points leaves wins still to be replayed: 9 points with 6 shown replays
    // three, while 9 and 9 opens at rest.
    record.season_pass_points_to_show = shown;
    record.season_pass_gold_pass_unlocked = hasGoldPass;
    record.season_pass_check_points_received = {1, 1};
  };
}

void StartInTheSeason(Visit& visit, const Visit::Edit& edit) {
  visit.Reach({InGameEventType::SeasonPass});
  visit.Reach({InGameEventType::SeasonPass, InGameEventType::WinStreak, InGameEventType::StrawberryJuice});
  // Puts the streak and the juice out of the player's reach, so that neither greets at home in
  // front of the pass. It has to be done before the start.
  LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK = LEVEL_UNLOCK_STRAWBERRY_JUICE = 1000;
  visit.StartAtHome(kLevel, edit);
}

// Goes through the home button, so the edit decides what the opening screen plays: a replay, a
// gold pass or a long row of points.
void OpenSeasonPass(Visit& visit, const Visit::Edit& edit) {
  StartInTheSeason(visit, edit);
  visit.Tap("SeasonPass");
  visit.UntilScreen("SeasonPass");
}

void OpenThemedSeasonPass(Visit& visit, EventName theme) {
  StartInTheSeason(visit, InTheSeason(9, 9));
  // Must be a reference, as the change is meant for the shared pass that the screen reads and not
  // for a copy.
  SeasonPassData& pass = SeasonPassListData::Pass();
  pass.eventName = theme;
  // The skin follows from the event's name, so the name is set first. Both come before the tap, so
  // that the screen opens already dressed in the theme.
  pass.UpdateEventSkin(SeasonPassThemeListData::Get());
  visit.Tap("SeasonPass");
  visit.UntilScreen("SeasonPass");
}

// The first season's tutorial, at the step that it has reached.
void SeasonPassTutorial(Visit& visit, int step) {
  LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK = LEVEL_UNLOCK_STRAWBERRY_JUICE = 1000;
  Visit::HoldBackOffers();
  visit.Reach({InGameEventType::SeasonPass});
  visit.Reach({InGameEventType::SeasonPass, InGameEventType::WinStreak, InGameEventType::StrawberryJuice});
  visit.Start(LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS);
  visit.UntilScreen("SeasonPassTutorial");
  // Each step goes on from the one before: 1 stops at the tutorial at home, 2 opens the pass, 3
  // taps the free cell, and 4 taps the gold cell and ends on the offer. A step of 3 passes this
  // check and the next, then returns before the gold cell.
  if (step < 2) return;
  visit.TapWhenShown("SeasonPass");
  visit.UntilScreen("SeasonPass");
  // The tutorial comes up again over the pass, so the pass is awaited first and then the tutorial
  // on top of it.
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
  // Everything else that could greet the player is moved out of reach, so the streak's own screen
  // is the one that opens at the start.
  LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS = LEVEL_UNLOCK_STRAWBERRY_JUICE = Const::LEVEL_UNLOCK_THEMATIC_OFFER =
      Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE = 1000;
  visit.Start(LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK, edit);
  visit.UntilScreen("LiveOpsWinStreak");
}

// The tower after wins and losses: `shown` is what it showed last, with `livesBefore` drones.
void ReplayTheStreak(Visit& visit, int streak, int shown, int lives, int livesBefore) {
  // The start opens the tower once with a fresh run. It has to be closed before the record is
  // rewritten, because the climb or fall is played when the tower opens again.
  StartInTheStreak(visit);
  visit.Back();
  visit.UntilNoScreen();
  UserData& user = *User::data;
  user.win_streak = streak;
  // Keeps the milestones in step with the streak: 4 wins give 3, 2 wins give 2, and none gives 1.
  user.win_streak_reached_milestones = streak >= 3 ? 3 : streak >= 1 ? 2 : 1;
  // The tower moves from this count to the present streak. Climb passes 4 and 0 and so rises four;
  // Fall passes 4 and 4 with lives going from 2 to 1, so only the loss is played.
  user.last_open_popup_win_streak_count = shown;
  user.win_streak_current_lives = lives;
  user.win_streak_last_lives = livesBefore;
  visit.Tap("WinStreak");
  visit.UntilScreen("LiveOpsWinStreak");
}

// Climb and Climbed take the same steps and are told apart by their numbers, 2.5 in mid-climb and
// 7 after it.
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
                       // Written straight to the live record, since the start is already over;
                       // loading home again below is what brings it into view.
                       User::data->win_streak = 2;
                       User::data->win_streak_current_lives = 2;
                       // The home screen comes again, as after a level.
                       ScreenManager::Load("Home");
                       visit.UntilScene("Home");
                       visit.Wait(3);
                     }},
                });
}

// A player in the juice's first window, on its unlock level, until its introduction; the pass and the streak wait.
void MeetTheJuice(Visit& visit) {
  visit.Reach({InGameEventType::SeasonPass, InGameEventType::WinStreak, InGameEventType::StrawberryJuice});
  // The pass and the streak are reached as events but locked by level, and the offers are held
  // back too, so the juice's introduction is the first popup to come.
  LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS = LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK = 1000;
  Visit::HoldBackOffers();
  visit.Start(LEVEL_UNLOCK_STRAWBERRY_JUICE);
  visit.UntilScreen("PopupIntro");
}

// The same player after the introduction.
void StartInTheJuice(Visit& visit, int collected = 0, int milestone = -1) {
  MeetTheJuice(visit);
  visit.Back();
  visit.UntilNoScreen();
  // Both counts get the same value, so home has no gain to show. HomeStrawberryJuiceGain then
  // raises only the collected one, from 3 to 14, and the difference of 11 flies home.
  User::data->current_strawberry_juice_collected_item = User::data->precollect_strawberry_juice_collected_item =
      collected;
  User::data->current_strawberry_juice_milestone = milestone;
}

// The weekly quests' list, with the week's login quest done and the first chest open to claim. Nothing in the game
// opens it: the quests count in the background.
void OpenWeeklyQuests(Visit& visit) {
  visit.Reach({InGameEventType::WeeklyQuest});
  visit.StartAtHome(kLevel);
  // Taken by reference, so the progress written here lands in the player's record. The lookup
  // throws if the catalogue lacks a quest that the record holds.
  for (auto& [key, progress] : User::data->weekly_progress) {
    const WeeklyQuestData& quest = WeeklyQuestManager::instance->Catalogue().at(key);
    if (quest.action == "LOGIN") progress.progress = quest.amount;
    // Half done, for a bar partly filled: an amount of 30 gives 15.
    if (quest.action == "PLAY_A_MINUTE") progress.progress = quest.amount / 2;
  }
  // Opened only after the loop, so that the list is built from the finished progress.
  WeeklyQuestController::Open();
  visit.UntilScreen(WeeklyQuestController::NAME);
}

void AddWeeklyQuests(std::vector<Sight>& sights) {
  sights.push_back({"WeeklyQuest", OpenWeeklyQuests});
  sights.push_back({"WeeklyQuestChest", [](Visit& visit) {
                      OpenWeeklyQuests(visit);
                      // The second chest is not yet earned, so no reward screen is awaited here,
                      // unlike after Chest 1 below.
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
                      // Gives the rewards time to come in before Continue is looked for.
                      visit.Wait(2);
                      visit.TapWhenShown("Continue");
                      visit.UntilNoScreen();
                      // Continue leads back to home and not to the list, so the list is opened a
                      // second time to show the claimed chest.
                      WeeklyQuestController::Open();
                      visit.UntilScreen(WeeklyQuestController::NAME);
                    }});
}

void AddStrawberryJuice(std::vector<Sight>& sights) {
  sights.insert(sights.end(), {
                                  {"StrawberryJuiceIntro", MeetTheJuice},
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
                                     // Changed after the start and before home loads again,
                                     // because the flight is played as home comes up. The closing
                                     // 0.9 catches it on the way.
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
                                  // Among every other event, in a column drawn smaller.
                                  {"HomeStrawberryJuiceCrowded",
                                   [](Visit& visit) {
                                     visit.ReachEveryEvent();
                                     // Starts on a level high enough for the other events, whose
                                     // greetings are closed at the end so that the column of
                                     // buttons is in view.
                                     visit.Start(80);
                                     visit.UntilScene("Home");
                                     visit.Wait(3);
                                     visit.CloseGreetings();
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
             LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK = LEVEL_UNLOCK_STRAWBERRY_JUICE = 1000;
             // With the pass marked as unlocked before, the player gets the season's introduction
             // in place of the first-time tutorial.
             visit.Start(LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS,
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
             // The season is set up without the gold pass, so the shop still has one to advertise.
             StartInTheSeason(visit, InTheSeason(9, 9));
             visit.Tap("ShopTab");
             visit.Wait(1);
           }},
          {"SeasonPassBank",
           [](Visit& visit) {
             OpenSeasonPass(visit, InTheSeason(150, 150, true));
             // Each swipe runs 1000 up the screen, from 1300 to 300, so ten of them carry the list
             // far down past its rows to the bank. The 150 points and the gold pass are set for
             // that end of the list.
             for (int swipe = 0; swipe < 10; ++swipe) visit.Swipe({360, 1300}, {360, 300});
           },
           2},
      });
}

}  // namespace

// The order of these calls is the order in which the sights join the list; each helper only adds
// at the end.
void AddLiveOpsSights(std::vector<Sight>& sights) {
  AddSeasonPass(sights);
  AddWinStreak(sights);
  AddStrawberryJuice(sights);
  AddWeeklyQuests(sights);
}

}  // namespace velmora
