#include "economy/lucky_wheel/lucky_wheel_controller.h"

#include "core/localizes.h"
#include "core/play_facts.h"
#include "core/user.h"
#include "economy/lucky_wheel/lucky_wheel_data.h"
#include "economy/lucky_wheel/lucky_wheel_rules.h"
#include "economy/lucky_wheel/prize_wheel.h"
#include "economy/lucky_wheel/wheel_stage.h"
#include "home/buttons/spin_button.h"
#include "home/main_panel.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/vl_analytics.h"
#include "ui/kit/widgets.h"
#include "ui/rewards/reward_manager_v2.h"

namespace velmora {
namespace {

constexpr char kButtonScale[] = "ButtonScale";

// After the reward screen, whatever has become of the wheel's screen. The reward screen replaces the screen on top,
// which was the wheel's; one that is left all the same has spun, and would take no tap, so it goes.
void AfterReward() {
  if (const auto left = Scenes::Find<LuckyWheelController>(Inactive::Include)) ScreenManager::Destroy(left);
  if (const auto button = Scenes::Find<SpinButton>(Inactive::Include)) button->SwitchWheel();
  if (User::data->spinRV_remain <= 0 || !Scenes::Find<MainPanel>(Inactive::Include)) return;
  LuckyWheelController::Open({.showAnimation = "FadeShow",
                              .hideAnimation = "FadeHide",
                              .addCondition = MainPanel::Gate(),
                              .waitUntilNoScreen = true});
}

}  // namespace

void LuckyWheelController::Open(ScreenOptions options) {
  ScreenManager::Add<LuckyWheelController>(std::move(options), [](LuckyWheelController& screen) {
    screen.Init(LuckyWheels().LuckyWheel(User::data->wheelDataId));
  });
}

void LuckyWheelController::Init(const WheelData& data) {
  m_CanSpin = m_Wheel->Setup(data);
  SetUpSpinButton(*m_SpinButton, m_CanSpin);
  SetUpSpinButton(*m_SpinFreeButton, m_CanSpin);
  if (User::data->spinFree > 0) {
    m_SpinButton->node.SetActive(false);
    m_SpinFreeButton->node.SetActive(true);
    m_TextAvaiable->node.SetActive(false);
    m_TextRemainTime->SetText(Localizes::Get(LocalizedKey::SPIN_TEXT));
    m_TextTittle->SetText(Localizes::Get(LocalizedKey::LUCKYWHEEL_FREE));
  } else {
    ShowSpinsLeft();
    m_TextTittle->SetText(Localizes::Get(LocalizedKey::LUCKYWHEEL_SUBTITTLE));
  }
}

void LuckyWheelController::OnStart() {
  CatchUpSpinCooldown();
  if (User::data->spin_CDTime <= 0) return;
  m_SpinFreeButton->node.SetActive(true);
  SetUpSpinButton(*m_SpinFreeButton, false);
  m_SpinButton->node.SetActive(false);
  RefreshRemainTime();
}

void LuckyWheelController::OnDisable() { StampLuckyWheelClosing(); }

void LuckyWheelController::SetUpSpinButton(kit::PushButton& button, bool interactable) {
  button.SetAvailable(interactable);
  const auto animation = button.node.Get<ClipPlayer>();
  if (interactable) return animation->Play(kButtonScale);
  animation->Stop();
  button.node.Scaled(1);
}

// The home's spin button counts the cooldown down; each second shows what it has left, until it is over.
void LuckyWheelController::RefreshRemainTime() {
  const auto show = [this](std::string) {
    const int seconds = User::data->spin_CDTime;
    if (seconds > 0) m_TextRemainTime->SetText(kit::Countdown::Text(seconds));
  };
  m_Countdown.Start(*this, kit::SecondsFromNow(User::data->spin_CDTime), Bind(show), {.goesOnAfterEnd = true});
}

void LuckyWheelController::ShowSpinsLeft() {
  m_TextAvaiable->node.SetActive(true);
  m_TextAvaiable->SetText(
      Localizes::Get(LocalizedKey::LUCKYWHEEL_AVAIABLE, User::data->spinRV_remain, LuckyWheelRules::SPIN_AVAIABLE));
}

void LuckyWheelController::SetSpinNow() {
  if (m_IsSpinning) return;
  m_SpinButton->node.SetActive(true);
  SetUpSpinButton(*m_SpinButton, m_CanSpin && User::data->spinRV_remain > 0);
  m_SpinFreeButton->node.SetActive(false);
  ShowSpinsLeft();
  m_TextTittle->SetText(Localizes::Get(LocalizedKey::LUCKYWHEEL_SUBTITTLE));
}

void LuckyWheelController::OnClickSpinButon() {
  const UserData& user = *User::data;
  const bool isFree = user.spinFree > 0;
  if (m_IsSpinning || !m_CanSpin || (!isFree && (user.spinRV_remain <= 0 || user.spin_CDTime > 0))) return;
  m_IsSpinning = true;

  SetUpSpinButton(isFree ? *m_SpinFreeButton : *m_SpinButton, false);
  SpendSpin(isFree);
  if (!isFree) {
    ShowSpinsLeft();
    RefreshRemainTime();
  }
  m_CloseButton->node.SetActive(false);
  // The spin spent and its prize land in the prize's one save: a kill between them would lose the spin.
  m_Wheel->Spin();
}

void LuckyWheelController::OnSpinStart(const WheelPiece& piece) {
  m_SpinEffect->SetActive(true);
  // The spin has been paid for: its prize is the player's now, whatever becomes of this screen.
  piece.ReceiveItem("SpinWheel", "LuckyWheel");
  VL_Analytics::NexaluckyWheelPlayed(piece.type, piece.amount, SpinSource::free, EnterSource::button);
}

Routine LuckyWheelController::CoSpinEnd(WheelPiece piece) {
  PlayFacts::Report(WheelSpun{});
  co_await CoCelebrateSpin(m_SpinEffect, m_SpinDoneEffect);
  // The reward screen takes the top screen's place: a popup over the wheel (a save that failed) is read first.
  co_await Until([this] {
    const auto screens = ScreenManager::Screens();
    return ScreenManager::TakesInput() && !screens.empty() && screens.back().Get() == this;
  });
  RewardManagerV2::instance->ClaimMultiReward({"", {InGameItem{piece.type, piece.amount}}},
                                              {.onClaimComplete = AfterReward,
                                               .useAnim = true,
                                               .destroyTopScreen = true,
                                               .hideTopScreen = true,
                                               .sourceTitle = Localizes::GetString("LUCKYWHEEL_TITTLE")});
}

void LuckyWheelController::OnRewardedAdsButtonClicked() {
  if (m_IsSpinning || User::data->spinRV_remain <= 0 || User::data->spin_CDTime > 0) return;
  AdsManager::ShowRewardAds("LuckyWheel", Bind(&LuckyWheelController::OnRewardedAdsResult));
}

void LuckyWheelController::OnRewardedAdsResult(bool success) {
  if (success) OnClickSpinButon();
}

void LuckyWheelController::OnClickBackButton() { ScreenManager::Close(*this); }

void LuckyWheelController::OnKeyBack() {
  if (!m_IsSpinning) OnClickBackButton();
}

}  // namespace velmora
