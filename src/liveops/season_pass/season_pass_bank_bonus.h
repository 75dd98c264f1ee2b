#pragma once

#include "liveops/season_pass/season_pass_data.h"

namespace velmora {

namespace kit {
class PushButton;
}

/// The gold pass's bank under the last checkpoint: past it, every 20 points put 1000 coins in, which a tap claims.
class SeasonPassBankBonus : public Component {
 public:
  static constexpr float kHeight = 280;

  void Build(Node& root);

  void SetItemState(SeasonPassSingleItemState state);
  void ClaimReward();
  /// Shows what it would pay now.
  void OnBankTap();

 private:
  void OnWake() override;

  Handle<Label> m_InformationText;
  Handle<Label> m_AmountText;
  Handle<kit::PushButton> m_ClaimButton;
  Handle<Node> m_BankLockedUI;
  Handle<Node> m_LockObject;
  Handle<Node> m_BankOpenedUI;
  Handle<Node> m_BalloonSpawnTransform;
  Handle<ClipPlayer> m_PanelAnimation;
  Handle<Image> m_BackgroundImg;

  SeasonPassSingleItemState m_SeasonPassSingleItemState = SeasonPassSingleItemState::Locked;
  SeasonPassItemData m_Reward;
};

}  // namespace velmora
