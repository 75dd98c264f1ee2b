#pragma once

#include "competitions/battle_royale/battle_royale_rules.h"
#include "core/prelude.h"

namespace velmora {

class LiveOpsBattleRoyaleUser;

/// The end of a won Gold Rush: the winners, and the player's share of the pot counting up.
class BattleRoyaleWinController : public Component {
 public:
  // As many as the shipped table draws at most, in two rows; the last stands for the rest of a larger draw.
  static constexpr int kPositions = 12;
  static constexpr int kPerRow = 6;
  static constexpr float kSpacing = 100;

  void Build(Node& root);
  /// The player first, then the rivals who won too.
  void Init(const std::vector<std::optional<LiveOpsBattleRoyaleUserData>>& winners);
  void OnClickTapToContinue();

 private:
  void OnEnable() override;
  Routine CoShow();

  Handle<Group> m_CanvasGroup;
  Handle<Label> m_PotText;
  Handle<Label> m_ShareText;
  Handle<Node> m_ShareFrame;
  Handle<Label> m_SharedWith;
  Handles<Node> m_PopObjects;
  Handle<Node> m_ContinueButton;
  Handles<Node> m_WinnerPositions;
  Handle<Node> m_MoreWinners;
  Handle<Label> m_MoreWinnersText;
  int m_CoinAmount = 0;
};

}  // namespace velmora
