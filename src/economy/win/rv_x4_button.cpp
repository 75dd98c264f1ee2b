/*
 * Gives the better video offer a limited life. Build adds a draining bar and a closing clip to an
 * existing button, and CoCountDown hides the x2 button, drains the bar, then swaps the two back.
 */
#include "economy/win/rv_x4_button.h"

#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kCalmTime = 4;
constexpr float kToYellowTime = 1.5f;
constexpr float kToRedTime = 2.5f;
constexpr float kEndTime = 0.35f;

}  // namespace

void RVx4Button::Build(Node& root, Handle<Node> x2Button) {
  constexpr float kBarHeight = 22;
  m_x2Button = std::move(x2Button);
  const kit::Box track = kit::Box(root).At(Anchor::Top, 0, 6).Child("Countdown", {root.Size().x - 90, kBarHeight});
  track.node.Add<Image>(kit::kInk).SetRadius(kBarHeight);
  m_FilledImage = track.node.Child("Fill").Stretched(4).Add<Image>(kit::kGo).SetRadius(kBarHeight);

  m_Anim = root.Add<ClipPlayer>();
  m_Anim->Add("X4End", kEndTime).Scale(root, {{0, 1}, {kEndTime, 0, Ease::InBack}});
}

// A routine, so that a button that was hidden after its video brings back no second offer.
Routine RVx4Button::CoCountDown() {
  m_x2Button->SetActive(false);
  // Runs beside the drain: green for 4 seconds, yellow by 5.5 and red by 8, which leaves 2 seconds
  // of red before the 10 are over.
  Tweens()
      .Chain()
      .Interval(kCalmTime)
      .Append(Tweens().Tint(m_FilledImage, Color::Hex(0xffeb04), kToYellowTime))
      .Append(Tweens().Tint(m_FilledImage, Color::Hex(0xff0000), kToRedTime).Eased(Ease::Linear));
  co_await Tweens().Fill(m_FilledImage, 0, COUNT_DOWN_TIME).Eased(Ease::Linear);

  // Switched off before it shrinks, so that a late press cannot take an offer that has run out.
  node.Get<Button>()->SetInteractable(false);
  m_Anim->Play("X4End");
  m_x2Button->SetActive(true);
  co_await Seconds(kEndTime);
  node.SetActive(false);
}

}  // namespace velmora
