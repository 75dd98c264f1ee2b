#pragma once

#include <functional>

#include "core/prelude.h"

namespace velmora {

/// The league's part in a won level, which the league gives from its own folder, so that the level and its screen
/// name nothing of it.
struct WinLeague {
  /// Builds the panel on which the player's row climbs into the node that the win screen gives it.
  std::function<void(Node& panel)> buildPanel;
  /// Lets the player's row climb on the panel from one place to a better one; places count from 1.
  std::function<void(Node& panel, int lastPlace, int newPlace)> climb;
  /// After the panel has been enabled again with new points: centres the player's row, without a climb.
  std::function<void(Node& panel)> recentre;
  /// The cup of the player's league, beside the win's trophies.
  std::function<Picture()> cup;
  /// Places the player among the rivals anew once the trophies have changed; saves when the place moves.
  std::function<void()> placeAnew;

  static void Register(WinLeague league) { Registered() = std::move(league); }
  static const WinLeague& Get() { return Registered(); }

 private:
  static WinLeague& Registered() {
    static WinLeague league;
    return league;
  }
};

}  // namespace velmora
