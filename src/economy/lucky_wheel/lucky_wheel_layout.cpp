/*
 * Builds the nodes of the wheel screen and keeps the handles that the controller's other methods
 * work on. The wheel's callbacks lead back into the controller, and the free and the video button
 * go into one area, where the controller shows one at a time.
 */
#include "economy/lucky_wheel/lucky_wheel_controller.h"
#include "economy/lucky_wheel/wheel_stage.h"

namespace velmora {
namespace {

constexpr float kButtonWidth = 420;

// Slices take these eight colours by index modulo 8. With 9 prizes, slices 8 and 0 would both be
// cream, side by side.
WheelStage::Look LuckyLook() {
  return {.washTop = Color::Hex(0x3b1f6e),
          .washBottom = Color::Hex(0x8a3552),
          .ribbon = kit::Tone::Alert,
          .title = LocalizedKey::LUCKYWHEEL_TITTLE,
          .wheel = {.slices = {Color::Hex(0xfff3dc), Color::Hex(0xf0604a), Color::Hex(0xfff3dc), Color::Hex(0x3f9cf5),
                               Color::Hex(0xfff3dc), Color::Hex(0x58c437), Color::Hex(0xfff3dc), Color::Hex(0x9a5cf0)},
                    .divider = Color::Hex(0xffd98a)}};
}

}  // namespace

void LuckyWheelController::Build(Node& root) {
  const WheelStage stage(root, LuckyLook(), &LuckyWheelController::OnClickBackButton);
  m_TextTittle = stage.subtitle;
  m_CloseButton = stage.close;
  m_Wheel = stage.wheel;
  m_SpinEffect = stage.spinEffect;
  m_SpinDoneEffect = stage.spinDoneEffect;
  m_Wheel->onSpinStart = Bind(&LuckyWheelController::OnSpinStart);
  m_Wheel->onSpinEnd = Bind([this](const WheelPiece& piece) { StartTask(CoSpinEnd(piece)); });

  m_TextAvaiable = stage.under.Sized(0, 48).Label({}, kit::Outlined(34, kit::kTable));
  const kit::Box buttons = stage.under.Area(130);
  m_SpinFreeButton = buttons.Named("FreeSpin")
                         .Sized(kButtonWidth)
                         .MainButton(LocalizedKey::SPIN_TEXT, &LuckyWheelController::OnClickSpinButon);
  // The free button's caption doubles as the countdown: Init writes the spin text there,
  // RefreshRemainTime the time left.
  m_TextRemainTime = m_SpinFreeButton->Caption();
  m_SpinButton = buttons.Named("VideoSpin")
                     .Sized(kButtonWidth)
                     .VideoButton(LocalizedKey::SPIN_TEXT, &LuckyWheelController::OnRewardedAdsButtonClicked);
  // Init does not hide this button when a video spin is ready, so it has to start hidden.
  m_SpinFreeButton->node.SetActive(false);
  AddButtonScale(*m_SpinFreeButton);
  AddButtonScale(*m_SpinButton);
}

}  // namespace velmora
