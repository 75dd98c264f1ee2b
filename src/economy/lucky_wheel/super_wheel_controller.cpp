/*
 * Sells one spin of the super wheel as an in-app purchase. PurchaseItem draws the prize into
 * m_Pick before the base class starts the purchase, and everything later reads that index:
 * GetRecordChange to grant the prize, Spin to turn the wheel to it. The wheel's events then lead
 * through OnSpinStart to CoSpinEnd, which shows the reward.
 */
#include "economy/lucky_wheel/super_wheel_controller.h"

#include "core/localizes.h"
#include "core/user.h"
#include "economy/lucky_wheel/lucky_wheel_data.h"
#include "economy/lucky_wheel/lucky_wheel_rules.h"
#include "economy/lucky_wheel/wheel_stage.h"
#include "home/buttons/spin_button.h"
#include "services/analytics/vl_analytics.h"
#include "ui/kit/widgets.h"
#include "ui/rewards/reward_manager_v2.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void SuperWheelController::Open() {
  if (!LuckyWheels().superWheelData()) return Log::Warning("There is no super wheel to open");
  ScreenManager::Add<SuperWheelController>({.showAnimation = "FadeShow", .hideAnimation = "FadeHide"},
                                           [](SuperWheelController& screen) {
                                             // Init comes before Setup because m_CanSpin starts
                                             // out false, and until Init has set it IsSoldOut
                                             // answers true.
                                             screen.Init(*LuckyWheels().superWheelData());
                                             screen.Setup(PRODUCT_ID);
                                           });
}

void SuperWheelController::Init(const WheelData& data) {
  m_CanSpin = m_Wheel->Setup(data);
  RefreshBuyButton();
}

bool SuperWheelController::IsSoldOut() const {
  return !m_CanSpin || User::data->superwheel_purchase || IAPItemBase::IsSoldOut();
}

void SuperWheelController::PurchaseItem() {
  if (m_IsSpinning || IsSoldOut()) return;
  m_Pick = m_Wheel->Pick();
  IAPItemBase::PurchaseItem();
}

Callback SuperWheelController::GetRecordChange() const {
  // The draw must have been made: the initial -1 would turn into a huge index here. The piece is
  // copied and the callback does not capture the screen, so it can still run once the wheel is
  // gone.
  const WheelPiece piece = m_Wheel->Pieces().at(size_t(m_Pick));
  return [piece] {
    MarkSuperWheelBought();
    piece.ReceiveItem("SpinSuperWheel", "SuperWheel");
    VL_Analytics::NexaluckyWheelPlayed(piece.type, piece.amount, SpinSource::IAP, EnterSource::button);
  };
}

void SuperWheelController::OnPurchaseSuccess() {
  Spin();
  m_IsOverrideOnPurchaseSuccess = true;
  IAPItemBase::OnPurchaseSuccess();
}

void SuperWheelController::TrackingIAPSucess() {
  ReportSale({.shopId = "SuperWheel",
              .shopName = "super_wheel",
              .sourceButton = "superwheel_button",
              .buttonName = "spin_super_wheel"});
}

void SuperWheelController::Spin() {
  m_IsSpinning = true;
  // With the close button hidden and OnKeyBack checking m_IsSpinning, the player cannot leave
  // while the wheel turns.
  m_SpinButton->SetAvailable(false);
  m_CloseButton->node.SetActive(false);
  m_Wheel->SpinTo(m_Pick);
}

void SuperWheelController::OnSpinStart(const WheelPiece& /*piece*/) {
  m_Wheel->SetIdleSpeed(0);
  m_SpinEffect->SetActive(true);
}

// The piece is taken by value because a coroutine keeps its own copy across co_await, while a
// reference from the wheel's event could dangle.
Routine SuperWheelController::CoSpinEnd(WheelPiece piece) {
  co_await CoCelebrateSpin(m_SpinEffect, m_SpinDoneEffect);
  if (const auto button = Scenes::Find<SpinButton>(Inactive::Include)) button->node.SetActive(false);
  RewardManagerV2::instance->ClaimMultiReward({"", {InGameItem{piece.type, piece.amount}}},
                                              {.useAnim = true,
                                               .destroyTopScreen = true,
                                               .hideTopScreen = true,
                                               .sourceTitle = Localizes::GetString("SUPER_WHEEL_TITLE")});
}

void SuperWheelController::OnClickBackButton() { ScreenManager::Close(*this); }

void SuperWheelController::OnKeyBack() {
  if (!m_IsSpinning) OnClickBackButton();
}

}  // namespace velmora
