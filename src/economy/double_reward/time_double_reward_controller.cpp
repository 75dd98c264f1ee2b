/*
 * Shows a popup that offers doubled level rewards for watching a video. Build lays out the art, a
 * timer tag with the duration and the video button; the button's handler requests the ad, and the
 * ad's callback activates the reward and closes the popup.
 */
#include "economy/double_reward/time_double_reward_controller.h"

#include "core/localizes.h"
#include "economy/double_reward/double_reward_rules.h"
#include "services/ads/ads_manager.h"
#include "ui/kit/kit.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void TimeDoubleRewardController::Open() {
  ScreenManager::Add<TimeDoubleRewardController>({.showAnimation = "FadeShow", .hideAnimation = "FadeHide"});
}

void TimeDoubleRewardController::Build(Node& root) {
  const kit::Popup popup(root, "DOUBLE_REWARD_TITLE", &TimeDoubleRewardController::OnKeyBack,
                         {.ribbon = kit::Tone::Purple});
  const kit::Box well = popup.Well(360);
  well.At(0, 16).Hero("icons/coins_3", 230);
  kit::Sway(well.At(-176, -24).Icon("icons/token", 120));
  kit::Sway(well.At(176, -24).Icon("icons/trophy", 124), -4);
  auto& sticker = well.At(130, 100).Sticker(kit::Plain("x2"), 140);
  sticker.Caption().SetFontSize(60);
  kit::Pulse(sticker);
  well.At(Anchor::Bottom, 0, 44).TimerTag().SetSeconds(kDoubleRewardTime);

  // The message takes minutes, so 600 seconds become 10, while the timer tag above takes the
  // seconds themselves.
  popup.Label(kit::Plain(Localizes::Get("DOUBLE_REWARD_MESSAGE", kDoubleRewardTime / 60)));
  popup.Sized(0, 120).VideoButton(LocalizedKey::BUTTON_ACTIVATE, &TimeDoubleRewardController::OnAdsClickButton);
}

void TimeDoubleRewardController::OnAdsClickButton() {
  // The popup may be gone when the ad ends, so the callback holds a Handle instead of a bare
  // pointer. The reward is given either way; only the closing depends on the popup.
  AdsManager::ShowRewardAds("Activate Double Reward", [self = Handle(this)](bool earned) {
    if (!earned) return;
    ActivateDoubleReward();
    if (self) ScreenManager::Close(*self);
  });
}

void TimeDoubleRewardController::OnKeyBack() { ScreenManager::Close(*this); }

}  // namespace velmora
