/*
 * Lays out the stage that wheel screens share, and provides the button's swelling clip and the
 * pause after a spin. Both effects are built hidden: the screen turns on the spin effect, and
 * CoCelebrateSpin swaps it for the done effect.
 */
#include "economy/lucky_wheel/wheel_stage.h"

#include "core/audio_manager.h"

namespace velmora {
namespace {

constexpr float kWheelY = 110;
constexpr float kRibbonY = 640;
constexpr float kSubtitleY = 540;
constexpr float kUnderY = -316;
constexpr float kButtonScaleTime = 1.1f;
constexpr float kDoneTime = 0.4f;
constexpr float kRewardDelay = 0.7f;

}  // namespace

WheelStage::WheelStage(Node& root, Look look, const kit::Action& onClose)
    : under(kit::Overlay(root).At(0, kUnderY).Sized(kit::kContentWidth).Column(18).node) {
  const kit::Overlay screen(root);
  screen.Wash(look.washTop, look.washBottom);
  under.node.Pivoted(Anchor::Top);

  const kit::Box stage = screen.At(0, kWheelY).Child("Stage", Vec2(PrizeWheel::kSize));
  stage.Glow(900, kit::kGold.WithAlpha(0.45f));
  stage.Rays(1050, kit::kGold.WithAlpha(0.28f));
  stage.At(0, -330).Sized(330, 150).Sprite("lucky_wheel/stand");
  wheel = stage.Child("Wheel").Build<PrizeWheel>(std::move(look.wheel));

  spinEffect = stage.Hidden().Child("SpinEffect");
  kit::Box(*spinEffect).Sparkles(760, 12);
  spinDoneEffect = screen.Hidden().Stretched().Child("SpinDone");
  const kit::Box done(*spinDoneEffect);
  done.At(0, kWheelY + 300).Glow(360, kit::kGold.WithAlpha(0.8f));
  done.Confetti();

  const kit::Box title = screen.At(0, kRibbonY).Child("Title");
  kit::PopIn(title.Sized(480).Ribbon(look.title, look.ribbon), 0.1f);
  subtitle = screen.At(0, kSubtitleY).Sized(640, 60).Label(look.subtitle, kit::Outlined(38, kit::kGold));
  // The offset follows the ribbon: with kRibbonY at 640 it is -(800 - 640) = -160.
  close = screen.At(Anchor::TopRight, -64, -(800 - kRibbonY)).CloseButton(onClose);
  // This box was made first, in the initializer list, so it would otherwise stay ahead of the wash
  // and the stage in the child order.
  under.node.MoveToLast();
}

void AddButtonScale(kit::PushButton& button) {
  // The scale goes from 1 to 1.06 at 0.55 s and back to 1 at 1.1 s, so the loop restarts without a
  // jump.
  button.node.Add<ClipPlayer>()
      .Add("ButtonScale", kButtonScaleTime)
      .Looping()
      .Scale(button.node,
             {{0, 1}, {kButtonScaleTime / 2, 1.06f, Ease::InOutSine}, {kButtonScaleTime, 1, Ease::InOutSine}});
}

Routine CoCelebrateSpin(Handle<Node> spinEffect, Handle<Node> spinDoneEffect) {
  spinDoneEffect->SetActive(true);
  AudioManager::PlaySfx("SpinDone");
  co_await Seconds(kDoneTime);
  spinEffect->SetActive(false);
  co_await Seconds(kRewardDelay);
}

}  // namespace velmora
