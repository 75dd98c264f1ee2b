#include "ui/rewards/reward_popup_controller.h"

#include "core/refreshable_currency.h"
#include "ui/kit/kit.h"

namespace velmora {

void RewardPopupController::Build(Node& root) {
  auto popup = kit::Popup(root, {}, {}, {.ribbon = kit::Tone::Go, .width = 672});
  m_TitlePlate = popup.ribbon->node;
  m_Title = popup.ribbon->Caption();
  popup.Well(300).Hero("icons/gift_red_open", 220);
  m_Message = popup.Label({});
  // Here the bubble is a plain card that takes its place in the column once it is filled.
  rewardBalloon = popup.Hidden().Child("Rewards").Build<RewardBalloon>();
  rewardBalloon->m_HiddenOnTap = false;
  rewardBalloon->node.Get<LayoutItem>()->SetIgnored(false);
  rewardBalloon->ArrowImage->node.Hidden();
  popup.MainButton(LocalizedKey::OK, &RewardPopupController::OkButtonTap);
  kit::Box(root).Confetti();
}

void RewardPopupController::OnDisable() {
  MessagePopupController::OnDisable();
  RefreshableCurrency::RefreshAll();
}

}  // namespace velmora
