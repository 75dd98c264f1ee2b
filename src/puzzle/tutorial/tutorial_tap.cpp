/*
 * Builds a looping hand and ripple, and fades them through the group on the root. Show and Hide
 * share one tween and kill the previous fade first, so two fades never pull on the alpha together.
 * A node target is projected again in OnLateUpdate, while a plain screen point stays fixed.
 */
#include "puzzle/tutorial/tutorial_tap.h"

#include "puzzle/tools.h"

namespace velmora {
namespace {

constexpr float kFadeInTime = 0.5f;
constexpr float kFadeOutTime = 0.25f;
constexpr Vec2 kFingertip{0.42f, 0.94f};

}  // namespace

void TutorialTap::Build(Node& root) {
  canvasGroup = root.Add<Group>(0.f);
  auto& ripple = root.Child("Ripple").Sized(130, 130).Add<Image>("shape:ring");
  Node& hand = root.Child("Hand").Sized(140, 140).Pivoted(kFingertip);
  hand.Add<Image>("icons/hand").SetKeepAspect();

  const Vec2 raised(16, -24);
  auto& player = root.Add<ClipPlayer>();
  // The hand lands at 0.3 s, rests until 0.45 s and is raised again by 0.9 s, which leaves 0.2 s
  // of pause per loop. The ripple grows from the moment of landing.
  player.Add("Tap", 1.1f)
      .Anchored(hand, {{0, raised}, {0.3f, Vec2(0), Ease::InQuad}, {0.45f, Vec2(0)}, {0.9f, raised}})
      .Scale(hand, {{0, 1.08f}, {0.3f, 0.92f, Ease::InQuad}, {0.45f, 0.92f}, {0.9f, 1.08f}})
      .Scale(ripple, {{0.3f, 0.1f}, {0.9f, 1, Ease::OutCubic}})
      .Alpha(ripple, {{0.28f, 0}, {0.32f, 1}, {0.9f, 0, Ease::InQuad}})
      .Looping();
  player.PlayOnEnable("Tap");
}

void TutorialTap::Play(const Node& target) {
  Play(Tools::ScreenPoint(target.Position()));
  // Set after the call, since the other overload clears m_Target.
  m_Target = target;
}

void TutorialTap::Play(Vec3 screenPosition) {
  m_Target = nullptr;
  node.SetPosition(screenPosition);
  canvasGroup->SetAlpha(0);
  Show(kFadeInTime);
}

void TutorialTap::Replay(Vec3 screenPosition) {
  // Still true during a fade-out, so a call then is ignored.
  if (m_IsPlaying) return;
  node.SetActive(true);
  Play(screenPosition);
  Show();
}

void TutorialTap::Show(float duration) {
  m_IsPlaying = true;
  m_TweenFade.Kill();
  m_TweenFade = Tweens().Fade(canvasGroup, 1, duration);
}

void TutorialTap::Hide(bool immediately) {
  m_Target = nullptr;
  m_TweenFade.Kill();
  m_TweenFade = Tweens().Fade(canvasGroup, 0, kFadeOutTime).OnComplete([this] {
    node.SetActive(false);
    m_IsPlaying = false;
  });
  if (immediately) m_TweenFade.Complete();
}

// The window may change its size while the hand shows.
void TutorialTap::OnLateUpdate() {
  if (m_Target) node.SetPosition(Tools::ScreenPoint(m_Target->Position()));
}

}  // namespace velmora
