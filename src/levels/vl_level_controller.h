#pragma once

#include "levels/level_controller.h"
#include "levels/level_data.h"

namespace velmora {

class GameController;
class Theme;

/// Turns the player's level number into a built level: chooses the file and the seed, finds the file and builds it.
/// It sits on the game controller's node.
class VL_LevelController final : public LevelController {
 public:
  /// Where play goes on after the end of the level list.
  static constexpr int kLoopLevel = 66;

  /// Loads "Home" when the level cannot be had.
  Async<Handle<Level>> GetLevel() override;
  void OnLevelComplete() override;
  void OnFailed() override;

  /// Builds a record, which must be valid, under the name, seed and easing text last chosen.
  Level& CreateLevel(const DataLevel& dataLevel) const;
  /// Places the theme of the shown level in the scene.
  Theme& GetCurrentTheme() const;

  /// When set, this level is loaded instead of the numbered one.
  std::string levelNameDebug;
  /// The file being played, which easing may have chosen.
  std::string lvName;
  int seed = 0;
  std::string easeInfo;

 private:
  void OnWake() override { levelNameDebug.clear(); }

  /// False when the player's number names no level.
  bool ChooseNumberedLevel(GameController& game);
  void ChooseFileAndSeed(const std::string& name, GameController& game);
};

}  // namespace velmora
