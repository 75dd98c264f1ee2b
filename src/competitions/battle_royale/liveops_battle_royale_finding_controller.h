#pragma once

#include "competitions/base/leader_board_base.h"
#include "competitions/battle_royale/battle_royale_rules.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

/// The Gold Rush's matchmaking: draws the battle, begins it, and counts the players up to a hundred.
class LiveopsBattleRoyaleFindingController : public LeaderBoardBase<LiveOpsBattleRoyaleUserData> {
 public:
  static constexpr std::string_view NAME = "LiveopsGoldRushFinding";

  void Build(Node& root);
  void ContinueButtonTap();

 private:
  void OnWake() override;
  void OnStart() override;
  Routine CoFind();

  Handles<Node> m_ObjScale;
  Handles<Node> m_AvatarPos;
  Handle<Node> m_TapToContinue;
  Handle<Label> m_CounterText;
  Handle<Label> m_PotText;
  Handle<Node> m_Effect;
  int m_Number = 0;
};

}  // namespace velmora
