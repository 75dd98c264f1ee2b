#pragma once

#include "core/user_data_types.h"
#include "ui/kit/box.h"

namespace velmora {

class AvatarView;

/// One track of the race screen: a rider, or the player, on a scooter that drives towards the finish as far as its
/// levels take it, and the place that it took there.
class LiveOpsRacingUser : public Component {
 public:
  static constexpr float kHeight = 150;

  void Build(Node& root, bool isPlayer);

  /// With `isMove`, a rider without a place drives, and a placed one is already there.
  void SetUp(const LiveOpsRacingUserData& row, bool isMove);
  /// The colour of the name's tab.
  void SetUpBG(Color color);
  /// Drives the scooter to the row's level, or puts it there `immediately`.
  void Move(const LiveOpsRacingUserData& row, bool immediately);
  void SetFinalState(int place, bool immediately);

  /// On the player's track, when its scooter stops short of the finish or has taken a prize.
  Signal<> OnRaceDone;

 private:
  Routine CoMove(LiveOpsRacingUserData row);
  float TargetX(int score) const;

  bool m_IsPlayer = false;
  float m_Speed = 0;

  Handle<Image> m_BGName;
  Handle<Label> m_RacingUserName;
  Handle<Label> m_RacingScore;
  Handle<Image> m_RankImg;
  Handle<AvatarView> m_Avatar;
  Handle<Image> m_MotorImg;
  Handle<Node> m_Effect;
  Handle<Node> m_Target;
  Handle<Node> m_Motor;
  Handle<Node> m_RacingTrench;
  Handle<Node> m_FinishPanel;
  Handle<Label> m_FinishText;
};

}  // namespace velmora
