#pragma once

#include "competitions/base/leader_board_base.h"
#include "core/user_data_types.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class AvatarView;
class Chest;
class LiveOpsRacingButton;
class LiveOpsRacingUser;

/// The race "Roast Rush" as five scooters: opening it lets the riders ride the time since the last look, places who
/// has reached the finish, and pays the player's place there and then. The screen then only shows it: the drive, the
/// finish, the chest to claim.
class LiveOpsRacingController : public LeaderBoardBase<LiveOpsRacingUserData>, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "LiveOpsRoastRush";

  void Build(Node& root);

  void OnClickTutorial();
  void OnClickClaimReward();
  void OnClickPlayButton();
  void OnKeyBack() override;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnASecondPassedOnForeground() override;

  void OnChestTapDelegate(Chest& chest);
  void FinishRace();
  void ShowPlayButton();
  void PlayFinishAnim() { StartRoutine(CoPlayFinishAnim()); }
  Routine CoPlayFinishAnim();
  void SetChestsState();
  /// The race has been left: the button starts over, and offers the next race while the event runs.
  static void RestartButton();

  int m_RaceId = 0;
  bool m_IsFinish = false;

  Handle<Label> m_Tittle;
  Handle<Label> m_RoundText;
  Handle<Label> m_RacingRankFinish;
  Handles<LiveOpsRacingUser> m_RacingUsers;
  Handles<Chest> m_Chests;
  Handles<AvatarView> m_ChestAvatars;
  Handle<Node> m_ChestsObj;
  Handle<Node> m_ScooterObj;
  Handle<Node> m_ClaimButton;
  Handle<Node> m_PlayButton;
  Handle<Node> m_Balloons;
  Handle<ClipPlayer> m_Anim;
  Handle<LiveOpsRacingButton> m_RaceButton;
  Handle<AvatarView> m_Avatar;
  /// The chests stop previewing once the player has won one.
  bool m_ChestsLocked = false;
};

}  // namespace velmora
