#pragma once

#include "core/user_data_types.h"
#include "engine/engine.h"

namespace velmora {

class Chest;
namespace kit {
class PushButton;
}  // namespace kit

/// A stage's chest on the digging screen's bar: locked, to claim, or claimed.
class DiggingRewardStatus : public Component {
 public:
  void Build(Node& root, const std::string& picture, int stageIndex);
  void InitChestStatus(int stageIndex, RewardStatus status);
  void ChangeStatus(RewardStatus status);
  static std::string ToRoman(int number);
  /// The chest's label in the player's language: "1st Table" to "VIP Table".
  static std::string ChestLabel(int stageIndex);

 private:
  void OnChestTap();
  void OnButtonClaimTap();

  Handle<Chest> m_Chest;
  Handle<Label> m_NameText;
  Handle<kit::PushButton> m_ButtonClaim;
  Handle<Node> m_DoneImage;
  /// The chest's key: its reward is asked of the table each time, as a refresh replaces the table.
  int m_StageIndex = 0;
  RewardStatus m_Status = RewardStatus::Locked;
};

}  // namespace velmora
