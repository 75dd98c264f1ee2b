#pragma once

#include "liveops/win_streak/win_streak_data.h"

namespace velmora {

class Chest;
class LiveOpsWinStreakController;
class RewardRow;
namespace kit {
class PushButton;
}

/// One floor of the tower: its streak on the bar, and its chest with the rewards it holds and the button that
/// claims them. The plain bottom floor of a tower whose first reward needs wins has no chest.
class LiveOpsWinStreakFloor : public Component {
 public:
  static constexpr float kHeight = 232;

  void Build(Node& root);

  /// `table` is null for a plain bottom floor.
  void Setup(std::shared_ptr<const LiveOpsWinStreakEventData> table, int indexReward, int condition, int indexFloor);
  RewardState winStreakRewardState() const;
  /// The chest shows whether it is to be claimed or has been.
  void UpdateStateUI();
  /// Lights the floor up: the streak has reached it.
  void ChangeToClaimState();
  void CollectReward();
  void OnInfomationButtonTap();
  void PlayRiseUpSfx();
  void PlayOpenWindowSfx();

  int ConditionValue() const { return m_ConditionValue; }
  int IndexFloor() const { return m_IndexFloor; }
  bool HasReward() const { return m_WinStreakEventData != nullptr; }
  Node& FloorPoint() const { return *m_FloorPoint; }

 private:
  void SetOpenedRewardAnim();
  void SetOpeningRewardAnim();
  void SetAvailableRewardAnim();
  void SetOpenableRewardAnim();
  void ShowReached(bool reached);
  Routine CoFlyOut();

  Handle<Node> m_FloorPoint;
  Handle<Label> m_FloorNumber;
  Handle<Image> m_FloorIcon;
  Handle<Node> m_Card;
  Handle<RewardRow> m_RewardZone;
  Handle<Node> m_ChestParent;
  Handle<Chest> m_Chest;
  Handle<kit::PushButton> m_ClaimButton;
  Handle<Node> m_ClaimedMark;
  Handle<Node> m_SpawnRewardPoint;
  Handle<Node> m_Effect;

  std::shared_ptr<const LiveOpsWinStreakEventData> m_WinStreakEventData;
  int m_IndexReward = -1;
  int m_ConditionValue = 0;
  int m_IndexFloor = 0;
};

}  // namespace velmora
