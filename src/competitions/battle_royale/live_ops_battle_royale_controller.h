#pragma once

#include "competitions/base/leader_board_base.h"
#include "competitions/battle_royale/battle_royale_rules.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class BattleRoyaleStone;
class BattleRoyaleWinController;
class LiveOpsBattleRoyaleUser;

/// The Gold Rush as a column of stones over rising water: at each look after a won level the group jumps one stone on
/// and three players fall. The battle ends here, once: on the goal stone with the share of the pot, or with a fall.
class LiveOpsBattleRoyaleController : public LeaderBoardBase<LiveOpsBattleRoyaleUserData>, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "LiveOpsGoldRush";

  void Build(Node& root);

  void OnClickTutorial();
  void OnClickPlayButton() { OnKeyBack(); }
  void OnKeyBack() override;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnASecondPassedOnForeground() override;

  Routine CoOpen();
  Routine CoMoveToNextStone(int stone);
  void FallDown(Handle<LiveOpsBattleRoyaleUser> avatar, Handle<Node> target);
  void PlaceGroup(int stone);
  void ShowLosePanel();
  void EndBattle();
  int Stones() const { return int(m_StonePos.size()); }

  Handle<Node> m_StonesParent;
  Handles<BattleRoyaleStone> m_StonePos;
  Handles<LiveOpsBattleRoyaleUser> m_AvatarPos;
  Handle<Node> m_Player;
  Handle<Group> m_PlayerGroup;
  Handle<ScrollView> m_ScrollRect;
  Handle<Node> m_BrownWater;
  Handle<Label> m_ProgressText;
  Handle<Label> m_RemainText;
  Handle<Label> m_PotText;
  Handle<Label> m_SubTitle;
  Handle<Node> m_NormalPanel;
  Handle<Node> m_LosePanel;
  Handle<BattleRoyaleWinController> m_WinPanel;
  Handle<Node> m_CloseButton;
  Handle<Node> m_TutorialButton;

  int m_Score = 0;
  int m_TotalMileStone = 0;
};

}  // namespace velmora
