#pragma once

#include "drive/driver.h"

namespace velmora {

struct PlayResult {
  bool won = false;
  int taps = 0;
};

// Plays the running level by taps and without boosters, closing the popups that come up, until it is won or lost. A
// level that can no longer be won is played on until the bar jams. Given `mostTaps`, it stops after that many, once the
// board has come to rest.
PlayResult PlayLevel(Driver& driver, int mostTaps = std::numeric_limits<int>::max());

// Closes popups until the level takes taps.
void ClosePopups(Driver& driver);

// Taps the trays in reach without looking at the cups, the last first, until the bar is full and the game offers to
// play on, as a player does who is after a play-on. False when the level ended first. Other popups are closed.
bool RunOutOfSpace(Driver& driver);

}  // namespace velmora
