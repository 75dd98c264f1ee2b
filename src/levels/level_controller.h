#pragma once

#include "core/prelude.h"

namespace velmora {

class Level;

/// The level numbers of the current play, and the player's step to the next level on a win.
class LevelController : public Component {
 public:
  /// Loads and builds the level to play; an empty handle when there is none.
  virtual Async<Handle<Level>> GetLevel() = 0;
  /// Advances the record without saving it: the win does that.
  virtual void OnLevelComplete();
  virtual void OnFailed() = 0;

  /// Gets the text for the level label, if the scene has one.
  std::function<void(int levelToShow)> showLevelNumber;
  /// The place in the level list, from 1. It loops, while the number shown goes on.
  int currentLevel = 0;
  int CurrentLevelToShow = 0;
};

}  // namespace velmora
