// The live events as a player finds them after days away: one met on a Tuesday, then left for a while. What greets
// the player on coming back is the picture; with no greeting, the event's home button is tapped.

#include "gallery/visit.h"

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
}

}  // namespace velmora
