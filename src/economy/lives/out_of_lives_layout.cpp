/*
 * Builds the popup and fills the handles that the controller writes to later. The slots of the
 * arch enter m_LivesStatusList before those of the gold pass row, and the controller depends on
 * that order because it uses the list index as the number of the life.
 */
#include "economy/lives/heart_manager.h"
#include "economy/lives/lives_status.h"
#include "economy/lives/out_of_lives_controller.h"
#include "economy/store/base_banner_manager.h"
#include "home/widgets/coin_status.h"
#include "ui/kit/kit.h"

namespace velmora {

void OutOfLivesController::Build(Node& root) {
  const kit::Popup popup(root, {}, &OutOfLivesController::OnKeyBack);
  // Raised, for the offers under it.
  popup.node.At(0, 100);
  m_Title = popup.ribbon->Caption();
  popup.At(Anchor::Top, 0, 108).Child("Coins").Build<CoinStatus>();

  const kit::Box well = popup.Well(330);
  for (int i = 0; i < HeartManager::HEART_MAX; ++i) {
    // With a HEART_MAX of 5, step runs from -2 to 2. The outer slots then sit at x -196 and 196
    // with y 72, the middle one at x 0 with y 92.
    const float step = float(i - HeartManager::HEART_MAX / 2);
    Node& slot = well.At(step * 98, 92 - 5 * step * step).Child("Life", Vec2(100));
    m_LivesStatusList.emplace_back(slot.Build<LivesStatus>(LivesStatusState::InActive));
  }
  const kit::Box extra = well.Pinned(Anchor::Bottom, 0, 24).Row(84, 6);
  extra.Sized(200).Label(LocalizedKey::GOLD_PASS, kit::Inked(28, kit::kSoftInk));
  // These slots start Locked, and a later pass opens one only when HeartMax() is greater than its
  // index or the lives reach it.
  for (int i = 0; i < HeartManager::HEART_GOLD_PASS_INCREASE; ++i) {
    m_LivesStatusList.emplace_back(extra.Child("ExtraLife", Vec2(80)).Build<LivesStatus>(LivesStatusState::Locked));
  }
  m_RecoverClockAndTime = well.Sized(0, 42).TimerTag();

  m_Message = popup.Label({});
  m_RefillButton = popup.Named("Refill").MainButton({}, &OutOfLivesController::OnClickRefillLifeButton);
  m_RefillButtonText = m_RefillButton->Caption();
  const kit::Box gain = kit::Box(m_RefillButton->Face()).At(Anchor::TopRight, -14, -12).Icon("icons/heart", 76).node;
  m_RefillHeartAmountText = gain.At(0, 3).Sized(60, 44).Label({}, kit::Outlined(28));
  m_FreeLifeButton =
      popup.Named("FreeLife").VideoButton("LIVES_FREE_LIFE", &OutOfLivesController::OnClickFreeLifeButton);
  m_OutOfLivesBannerManager = popup.At(Anchor::Bottom, 0, -BaseBannerManager::kSize.y / 2)
                                  .Child("Offers", BaseBannerManager::kSize)
                                  .Build<BaseBannerManager>();
}

}  // namespace velmora
