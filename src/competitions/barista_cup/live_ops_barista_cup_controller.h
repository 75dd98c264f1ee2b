#pragma once

#include "competitions/barista_cup/barista_cup_rules.h"
#include "competitions/base/leader_board_base.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class Chest;
class LiveOpsBaristaCupUser;

/// The barista cup's board of fifty: the player climbs among the baristas while the cup runs, and at its end the place
/// takes its gift, paid as the end is shown and presented by the claim.
class LiveOpsBaristaCupController : public LeaderBoardBase<BaristaCupUserData>, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "LiveOpsBaristaCup";
  static constexpr int kRows = 50;

  void Build(Node& root);

  void OnClickPlayButton();
  void OnClickClaimButton();
  void OnClickTutorial();
  void OnKeyBack() override;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnASecondPassedOnForeground() override;

  void CreateDataBoard();
  void UpdateTimeText();
  void SetFinishState();
  Routine CoScrollToPlayer();
  Routine CoInitAnim(int lastRank, int newRank);
  void ShowPlayButton();
  void OnVerticalScrollValueChanged();

  Handles<LiveOpsBaristaCupUser> m_UserList;
  Handle<ScrollView> m_ScrollRect;
  Handle<LiveOpsBaristaCupUser> m_PlayerSticky;
  Handle<LiveOpsBaristaCupUser> m_Player;
  Handle<Node> m_PlayButton;
  Handle<Node> m_ClaimButton;
  Handle<Node> m_ContinueButton;
  Handle<Node> m_CloseButton;
  Handle<Node> m_GiftBoxHolder;
  Handle<Chest> m_GiftBox;
  // What the rays shine on when the place won no gift.
  Handle<Node> m_EndTrophy;
  Handle<Label> m_FinalRank;
  Handle<Label> m_FinalText;

  int m_Place = 0;
  std::optional<int> m_PaidPlace;
  bool m_IsFinished = false;
  bool m_AnimCompleted = false;
  bool m_CheckVisible = true;
};

}  // namespace velmora
