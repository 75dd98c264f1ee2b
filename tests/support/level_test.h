#pragma once

#include "drive/board_view.h"
#include "levels/level_data.h"
#include "puzzle/controller/game_controller.h"
#include "support/game_test.h"

namespace velmora {

// A game test that plays a level of its own.
//
//   Play(Layers({{Tray(Red, 0), Tray(Blue, 1)}}));
//   Send(0);
//   EXPECT_EQ(Board().cups, 4);
class LevelTest : public GameTest {
 protected:
  using enum ElementColor;
  using Trays = std::vector<PackCoffeeData>;

  // A plain tray in one of ten spots that do not touch: two rows of five, from the far left.
  static PackCoffeeData Tray(ElementColor color, int spot, int places = 4);
  // The top layer first. Unshuffled, so the cups come in the order of the trays.
  static DataLevel Layers(const std::vector<Trays>& layers);

  // Boots unless the test has, and runs until the level takes taps.
  void Play(std::string_view json, int seed = 0);
  void Play(const DataLevel& level, int seed = 0);
  // Runs until no tray or cup moves any more. The lose test comes later than that.
  void Settle();
  // Taps the tray and settles.
  void Send(int tray);

  static BoardView Board() { return BoardView::Read(); }
  static GameController& Game() { return *GameController::instance; }
  // By its place in the order of creation; empty once it has left.
  static Handle<PackCoffee> Pack(int index);
  // The indices of the trays in the bar, from the left.
  static std::vector<int> Bar();
  // The colours' initials, the front first: "RRBB". Pink is "K" and a coin "$".
  static std::string Queue();
};

}  // namespace velmora
