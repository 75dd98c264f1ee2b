// The gallery's pictures, in the order of a player's way through the game. A new screen takes one entry in its
// feature's file: its name, and how a new player's data folder reaches it.

#include "gallery/sights.h"

#include "drive/board_view.h"
#include "drive/bot.h"
#include "puzzle/tray/pack_coffee.h"

namespace velmora {

void Jam(Visit& visit, std::string_view until) {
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

void Interstitial(Visit& visit) {
  visit.Set("advertOutcome", R"("ask")");
  visit.SetRemote("interstitial_start_lv", "2");
  visit.StartLevel(kLevel);
  Jam(visit);
  visit.Tap("Close");
  visit.UntilScreen("GameLose");
  visit.Tap("Retry");
}

const std::vector<Sight>& Sights() {
  static const std::vector<Sight> sights = [] {
    std::vector<Sight> sights;
    AddLevelSights(sights);
    AddEconomySights(sights);
    AddHomeSights(sights);
    AddCompetitionSights(sights);
    AddDailySights(sights);
    AddCollectionSights(sights);
    AddDevtoolsSights(sights);
    AddLiveOpsSights(sights);
    AddIntroSights(sights);
    AddCardSights(sights);
    AddEventStateSights(sights);
    return sights;
  }();
  return sights;
}

}  // namespace velmora
