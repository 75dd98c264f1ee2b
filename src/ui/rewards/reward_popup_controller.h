#pragma once

#include "ui/popups/popup_controller.h"
#include "ui/rewards/reward_balloon.h"

namespace velmora {

// Thanks the player for a purchase. Its opener fills the balloon with what was bought.
class RewardPopupController : public MessagePopupController {
 public:
  static constexpr std::string_view NAME = "RewardPopup";

  Handle<RewardBalloon> rewardBalloon;

  void Build(Node& root);

 private:
  // However it is dismissed, the coin counters catch up with what was bought.
  void OnDisable() override;
};

}  // namespace velmora
