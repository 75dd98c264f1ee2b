#pragma once

#include "puzzle/controller/game_controller.h"

namespace velmora::kit {
class Plate;
}  // namespace velmora::kit

namespace velmora {

/// A day of the daily challenge, played as a puzzle level in its own scene: its own level file, a ticket counter, and
/// its own end. A win marks the day won, for the calendar to pay when the player is back; a loss costs no life and
/// offers another try for a ticket. It never counts as the main game.
class StackMinigameController : public GameController {
 public:
  static constexpr std::string_view NAME = "StackMinigame";
  /// Played by a day that names no level.
  static constexpr char kFallbackLevel[] = "SM1";

  void Build(Node& root);
  bool IsInGame() const override { return false; }

  /// Once the scene has loaded: the level file to play, "SM1" when empty.
  void Init(const std::string& levelCode);
  const std::string& LevelCode() const { return m_LevelCode; }

  Routine Win(bool isImmediately) override;
  void Lose(bool isIncreaseLossCount) override;
  void OnPackMoveToSlot() override;
  void LeaveForHome() override { ReturnToCalendar(false, true); }

  void OnWinButtonTap();
  void OnLoseButtonTap();
  void OnRetryButtonTap();

  /// Loads the home scene and shows the day's outcome on the calendar.
  static void ReturnToCalendar(bool isWin, bool isPreFirstTry);

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  Routine CoShowWinPanel();
  void ShowTickets();

  Handle<Node> m_WinPanel, m_LosePopup, m_RetryPopup;
  Handle<kit::Plate> m_ChallengeTicketText;
  /// Whether this attempt was the day's first.
  bool isPreFirstTry = true;
  std::string m_LevelCode;
};

}  // namespace velmora
