#pragma once

#include "competitions/base/leader_board_base.h"
#include "competitions/bomb_bridge/bomb_bridge_rules.h"
#include "core/user_data_types.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class BombBridge;
class CameraShake;
class Chest;
class LiveOpsBombBridgeUser;

/// The bomb-bridge duel in its own scene: a new duel finds its rival, a running one replays the points gained since
/// the last visit as hops of the bomb, and a decided one bursts the loser's bridge. The result is settled, and a win
/// paid, once, as it begins; the rest only shows it.
class LiveOpsBombBridgeController : public LeaderBoardBase<LiveOpsBombBridgeUserData>, public IKeyBack {
 public:
  static constexpr char NAME[] = "LiveOpsBombBridge";
  static constexpr float WAITING_TIME = 2;

  void Build(Node& root);

  void OnClickPlayButton();
  void OnClickClaim();
  void OnChestTap();
  void OnClickTutorial();
  void OnKeyBack() override;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override;
  void OnASecondPassedOnForeground() override;

  Routine CoStartDuel();
  void RefreshDuel();
  Routine CoReplay();
  Vec3 BombTarget(int offset) const;
  void CheckBomb();
  void FinishBombEvent(bool isBombJump);
  Routine CoGetResults(bool isWin, bool isBombJump);
  Routine CoWinSequence();
  Routine CoLossSequence();
  Routine CoClaim();
  void InvitePlay();
  void MoveCamera();

  Handle<Node> m_Camera;
  Handle<CameraShake> m_Shake;
  Handles<BombBridge> m_Bridges;
  Handle<Node> m_Bomb;
  std::array<Vec3, 2> m_BombPos{};
  std::array<Vec3, 2> m_PlayerPos{};
  Handles<Node> m_AvatarParents;
  Handle<LiveOpsBombBridgeUser> m_Player;
  Handle<LiveOpsBombBridgeUser> m_Opp;
  Handle<Label> m_FindingText;
  Handle<Label> m_ResultText;
  Handle<Node> m_CloseButton;
  Handle<Node> m_ClaimButton;
  Handle<Node> m_TutorialButton;
  Handle<Node> m_PlayButton;
  Handle<Image> m_Shield;
  Handle<Chest> m_Chest;
  Handles<Node> m_WinText;
  Handle<Node> m_Balloons;
  Handle<ClipPlayer> m_Anim;
  Handle<ClipPlayer> m_CameraAnim;
  Handle<ClipPlayer> m_PlayButtonAnim;

  Vec3 m_LastPos{0};
  bool m_IsDecided = false;
};

}  // namespace velmora
