#pragma once

#include "core/prelude.h"
#include "engine/base/json.h"
#include "puzzle/forward.h"

namespace velmora {

// Where a tap reaches the tray now, in the engine's points.
std::optional<Vec2> FindTapPoint(const PackCoffee& pack);

struct TrayView {
  // In the order of creation.
  int index = 0;
  Handle<PackCoffee> pack;
  // Its places that no cup has reserved.
  int free = 0;
  bool tappable = false;
  // Where a tap reaches it, if any does; else its middle. In the driver's points.
  Vec2 point{0};
};

// The running level as a player sees it.
struct BoardView {
  // Throws DriverError when no level is running.
  static BoardView Read();
  Json ToJson() const;

  std::string level;
  bool ready = false;
  bool over = false;
  int cups = 0;
  // Colour names, "Coin" or "Token"; the front first.
  std::vector<std::string> queue;
  int slots = 0;
  std::vector<TrayView> bar, trays;
};

}  // namespace velmora
