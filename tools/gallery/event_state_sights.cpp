// The live events as a player finds them after days away: one met on a Tuesday, then left for a while. What greets
// the player on coming back is the picture; with no greeting, the event's home button is tapped.

#include "gallery/sights.h"

#include "collection/cinema/coffee_cinema_rules.h"
#include "config/const.h"
#include "core/user.h"
#include "schedule/event_manager.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

struct Away {
  std::string name;
  InGameEventType kind;
  // The home button's name, tapped when nothing greets.
  std::string button;
  double days;
};

void ComeBack(Visit& visit, const Away& away) {
  visit.Reach({away.kind});
  visit.MeetEveryEvent();
  visit.Pause();
  visit.Skip(away.days * 86400);
  visit.Resume();
  visit.Wait(3);
  if (!visit.TopScreen().empty()) return visit.UntilScreen(visit.TopScreen());
  visit.TapWhenShown(away.button);
  visit.Wait(2);
}

// The run met on the Tuesday (or, `daysOn` later, the one met then) is over an hour ago: the player plays on without
// leaving, and the home screen, coming again as after a level, finds it finished.
void PastTheEnd(Visit& visit, InGameEventType kind, double daysOn) {
  Visit::HoldBackOffers();
  visit.Reach({kind});
  visit.MeetEveryEvent();
  if (daysOn > 0) {
    visit.Pause();
    visit.Skip(daysOn * 86400);
    visit.Resume();
    visit.Wait(3);
    visit.CloseGreetings();
  }
  const auto run = EventManager::instance->GetCurrentEvent(kind);
  if (!run) throw std::runtime_error("no run to see ended");
  visit.Skip(double((run->EndedTime() - Clock::Now()).WholeSeconds()) + 3600);
  ScreenManager::Load("Home");
  visit.UntilScene("Home");
  visit.Wait(3);
}

struct Ended {
  std::string name;
  InGameEventType kind;
  std::string button;
  double daysOn = 0;
};

}  // namespace

void AddEventStateSights(std::vector<Sight>& sights) {
  // Each event's next window, begun while the player was away: its greeting asks to join again.
  const std::vector<Away> aways{
      {"LiveOpsBaristaCupNextCup", InGameEventType::BaristaCup, "BaristaCup", 6},
      {"SeasonPassNextSeason", InGameEventType::SeasonPass, "SeasonPass", 15},
      {"LiveOpsCollectionEventNextTheme", InGameEventType::CollectionEvent, "CollectionEvent", 14},
      {"LiveOpsGoldRushNextRound", InGameEventType::BattleRoyale, "BattleRoyale", 4},
      {"StrawberryJuiceNextRun", InGameEventType::StrawberryJuice, "StrawberryJuice", 1},
  };
  for (const Away& away : aways) {
    sights.push_back({away.name, [away](Visit& visit) { ComeBack(visit, away); }, 2});
  }
  // Each event's run over while the player was in the game: its home button finished, then what it opens.
  const std::vector<Ended> endings{
      {"Racing", InGameEventType::Racing, "Racing"},
      {"BombBridge", InGameEventType::BombBridge, "BombBridge"},
      {"SeasonPass", InGameEventType::SeasonPass, "SeasonPass"},
      {"WinStreak", InGameEventType::WinStreak, "WinStreak", 4},
      {"StrawberryJuice", InGameEventType::StrawberryJuice, "StrawberryJuice", 4},
      {"CollectionEvent", InGameEventType::CollectionEvent, "CollectionEvent"},
      {"CoffeeMission", InGameEventType::CoffeeMission, "CoffeeMission"},
      {"DiggingEvent", InGameEventType::DiggingEvent, "DiggingEvent"},
  };
  // The cinema runs no dated window: its set of cups is over once every cup is open, and it offers a new one.
  sights.push_back({"CoffeeCinemaAllOpen", [](Visit& visit) {
                      visit.StartAtHome(80, [](UserData& record) {
                        record.coffee_cinema_tutorial_completed = record.coffee_cinema_intro_first_appear = true;
                      });
                      RepairCoffeeCinema(*User::data);
                      // Each cup has given the prize at its place; the places past the prizes held none.
                      UserData& record = *User::data;
                      for (int i = 0; i < int(record.coffee_cinema_slots.size()); ++i) {
                        record.coffee_cinema_slots[i] = {.indexReward = i, .isOpen = true};
                        record.coffee_cinema_rewards[i] = true;
                      }
                      visit.TapWhenShown("CoffeeCinema");
                      visit.UntilScreen("CoffeeCinema");
                    }});
  // The collection event's run over with three milestones reached and none claimed: the popup of its end pays them.
  sights.push_back({"CollectionEventEndedPaid", [](Visit& visit) {
                      PastTheEnd(visit, InGameEventType::CollectionEvent, 0);
                      User::data->live_ops_collection_event_progress = 320;
                      visit.TapWhenShown("CollectionEvent");
                      visit.UntilScreen("RewardScreen");
                    }});
  // The collect token's weekly run over with two milestones reached and none claimed: the screen of its end claims the
  // first, as any visit does, and its reward screen takes the screen's place.
  sights.push_back({"CollectTokenEndedClaim", [](Visit& visit) {
                      PastTheEnd(visit, InGameEventType::CollectXToken, 0);
                      User::data->live_ops_token = 95;
                      visit.TapWhenShown("CollectToken");
                      visit.UntilScreen("RewardScreen");
                    }});
  // Halloween's run, on the second screen, over with three milestones reached: the popup of its end pays them.
  sights.push_back({"CollectTokenVer2EndedPaid", [](Visit& visit) {
                      visit.Skip((DateTime(2025, 10, 22, 10, 0, 0) - Clock::Now()).TotalSeconds());
                      PastTheEnd(visit, InGameEventType::CollectXToken, 0);
                      User::data->live_ops_token = 100;
                      visit.TapWhenShown("CollectToken");
                      visit.UntilScreen("RewardScreen");
                    }});
  for (const Ended& ended : endings) {
    sights.push_back(
        {"HomeEnded" + ended.name, [ended](Visit& visit) { PastTheEnd(visit, ended.kind, ended.daysOn); }});
    sights.push_back({ended.name + "Ended", [ended](Visit& visit) {
                        PastTheEnd(visit, ended.kind, ended.daysOn);
                        // The digging's how-it-works, shown on its first opening, was seen in an earlier run.
                        User::data->is_digging_event_tutorial_completed = true;
                        if (visit.TopScreen().empty()) visit.TapWhenShown(ended.button);
                        visit.Wait(2);
                      }});
  }
}

}  // namespace velmora
