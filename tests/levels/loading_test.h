#pragma once

#include "drive/board_view.h"
#include "drive/bot.h"
#include "levels/level.h"
#include "puzzle/controller/game_controller.h"
#include "support/booted_test.h"

namespace velmora {

// The real way from the player's record to a level in the scene.
class LoadingTest : public BootedTest {
 protected:
  void StartAt(int level) {
    SetRemote("start_at_home", "false");
    Start([level](UserData& record) {
      record.level = level;
      record.SetLevelToShow(std::max(level, 1));
    });
  }

  void ListLevels(const std::string& names) {
    ReplaceTable("levelFunnel", "levelFunnel", Json::Object({{"levels", Json::Array({names})}}).Dump());
  }

  Level& Loaded() {
    ClosePopups(*this);
    return *GameController::instance->CurrentLevel();
  }

  Level& Reload() {
    GameController::PlaySceneGame();
    return Loaded();
  }

  // Enough for the play to count as an attempt.
  void MakeAMove() {
    UntilNoScreen();
    const BoardView board = BoardView::Read();
    TapTray(std::ranges::find(board.trays, true, &TrayView::tappable)->index);
    Wait(1.5f);
  }
};

}  // namespace velmora
