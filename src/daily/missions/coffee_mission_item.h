#pragma once

#include "core/prelude.h"
#include "core/user_data_types.h"

namespace velmora {

class CoffeeMissionController;
class CoffeeMissionNormalReward;
namespace kit {
class MeterBar;
class PushButton;
}  // namespace kit

/// One mission's row on the mission screen: its task of the shown stage, the bar towards it, and the stamp that a
/// claim sends flying into the stage chest's bulb for this mission.
class CoffeeMissionItem : public Component {
 public:
  void Build(Node& root, int position);
  void Setup(const std::string& key, int stage, CoffeeMissionNormalReward& reward, int position);

  RewardState questState() const;
  const std::string& Key() const { return m_Key; }

 private:
  void OnDisable() override;
  void SetupUIState();
  void OnClaimMission();
  void OnMissionItemTap();
  Routine MoveToRewardStar();
  CoffeeMissionController& Screen() const;

  Handle<Image> m_Icon;
  Handle<Label> m_Description;
  Handle<kit::MeterBar> m_Progress;
  Handle<Node> m_StampRect;
  Handle<Image> m_StampImage;
  Handle<Image> m_StampBackground;
  Handle<Node> m_Checkmark;
  Handle<kit::PushButton> m_ClaimButton;
  Handle<Node> m_BalloonPoint;

  /// The mission's key, by which its master data is asked for each time.
  std::string m_Key;
  Handle<CoffeeMissionNormalReward> m_Reward;
  int m_Stage = 0;
  int m_Position = 0;
  bool m_IsRemoveStamp = false;
};

}  // namespace velmora
