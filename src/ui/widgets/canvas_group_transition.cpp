/*
 * Fades a group in and out, and takes its node in and out of play with it.
 */
#include "ui/widgets/canvas_group_transition.h"

namespace velmora {
namespace {

constexpr float kFadeTime = 0.25f;

}  // namespace

void CanvasGroupTransition::Show(bool immediately) {
  // A hide still running would deactivate the node on completion, so it has to be killed before
  // the node is shown.
  m_Fade.Kill();
  node.SetActive(true);
  CanvasGroup().SetInteractable(true);
  if (immediately) {
    CanvasGroup().SetAlpha(1);
  } else {
    m_Fade = Tweens().Fade(CanvasGroup(), 1, kFadeTime);
  }
}

void CanvasGroupTransition::Hide(bool immediately) {
  m_Fade.Kill();
  // Input stops at once, not when the fade is over.
  CanvasGroup().SetInteractable(false);
  if (immediately) {
    CanvasGroup().SetAlpha(0);
    node.SetActive(false);
  } else {
    m_Fade = Tweens().Fade(CanvasGroup(), 0, kFadeTime).OnComplete([this] { node.SetActive(false); });
  }
}

}  // namespace velmora
