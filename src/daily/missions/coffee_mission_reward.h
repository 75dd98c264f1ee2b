#pragma once

#include "core/prelude.h"
#include "core/user_data_types.h"

namespace velmora {

class Chest;
class CoffeeMissionController;
class MissionStageRewardData;

/// A chest of the mission screen; as it stands, the grand chest, which its claim button opens.
class CoffeeMissionReward : public Component {
 public:
  void Build(Node& root, const std::string& picture, float size);
  virtual void Setup(int index, CoffeeMissionController& controller);

  RewardState stageRewardState() const;
  virtual void ClaimReward();

 protected:
  void SetupUIState();
  void OnChestTap();
  const MissionStageRewardData& RewardData() const;

  Handle<Chest> m_Chest;
  Handle<CoffeeMissionController> m_Controller;
  int m_Index = 0;
};

/// A stage chest, with a bulb per mission that the stamps light. The last stamp of the stage opens it.
class CoffeeMissionNormalReward : public CoffeeMissionReward {
 public:
  void Build(Node& root, const std::string& picture, float size);
  void Setup(int index, CoffeeMissionController& controller) override;
  void ClaimReward() override;

  /// Where the stamp of the mission at `position` lands.
  Vec3 BulbPosition(int position) const;
  void ActiveEffectStampAction(int position);

 private:
  Routine CoClaimReward();

  Handles<Image> m_BulbList;
  Handle<Node> m_SpawnRewardPoint;
};

}  // namespace velmora
