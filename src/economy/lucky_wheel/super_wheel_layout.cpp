/*
 * Builds the super wheel's screen on the shared WheelStage and copies out the handles that the
 * controller drives later, as the stage itself is a local. It also ties the wheel's events to the
 * controller's spin methods and puts the buy button under the wheel.
 */
#include "economy/lucky_wheel/super_wheel_controller.h"
#include "economy/lucky_wheel/wheel_stage.h"

namespace velmora {
namespace {

constexpr float kButtonWidth = 440;
constexpr float kIdleSpeed = 9;

WheelStage::Look SuperLook() {
  return {.washTop = Color::Hex(0x1d1046),
          .washBottom = Color::Hex(0x5a1f6e),
          .ribbon = kit::Tone::Purple,
          .title = "SUPER_WHEEL_TITLE",
          .subtitle = LocalizedKey::SUPERWHEEL_SUBTITTLE,
          .wheel = {.rim = "lucky_wheel/super_rim",
                    .pointer = "lucky_wheel/super_pointer",
                    .hub = "lucky_wheel/super_hub",
                    .slices = {Color::Hex(0x7b45e0), Color::Hex(0xffc929), Color::Hex(0xd94f9c), Color::Hex(0xffc929)},
                    .divider = Color::Hex(0xfff1b8),
                    .bulb = Color::Hex(0xffe9a8)}};
}

}  // namespace

void SuperWheelController::Build(Node& root) {
  const WheelStage stage(root, SuperLook(), &SuperWheelController::OnClickBackButton);
  m_CloseButton = stage.close;
  m_Wheel = stage.wheel;
  m_SpinEffect = stage.spinEffect;
  m_SpinDoneEffect = stage.spinDoneEffect;
  m_Wheel->SetIdleSpeed(kIdleSpeed);
  m_Wheel->onSpinStart = Bind(&SuperWheelController::OnSpinStart);
  m_Wheel->onSpinEnd = Bind([this](const WheelPiece& piece) { StartTask(CoSpinEnd(piece)); });

  stage.under.Space(30);
  m_SpinButton = BuildBuyButton(stage.under.Area(130).Sized(kButtonWidth));
  // The caption's parent is the row inside the button. The new label borrows the caption's style
  // and moves to the front, so it reads before the caption.
  Node& line = *m_SpinButton->Caption().node.Parent();
  line.Get<RowLayout>()->SetSpacing(18);
  kit::Box(line).Label(LocalizedKey::SPIN_TEXT, m_SpinButton->Caption().Style()).node.MoveToFirst();
  AddButtonScale(*m_SpinButton);
  // Needs the clip that AddButtonScale has just added.
  m_SpinButton->node.Get<ClipPlayer>()->PlayOnEnable("ButtonScale");
}

}  // namespace velmora
