/*
 * Adds a sideways slide to the base class's show and hide, with m_IsLeaving marking a page on its
 * way out.
 */
#include "home/navigation/home_item_transition.h"

namespace velmora {
namespace {

constexpr float kSlideTime = 0.25f;

}  // namespace

void HomeItemTransition::Show(bool immediately) {
  const bool wasShown = node.IsActiveSelf();
  // A leaving page can still be active, so being active alone is no reason to return.
  if (!std::exchange(m_IsLeaving, false) && wasShown) return;
  m_Slide.Kill();
  if (immediately) {
    node.At(0, 0);
  } else {
    if (!wasShown) node.At(SideX(), 0);
    m_Slide = Tweens().MoveAnchored(node, Axis::X, 0, kSlideTime);
  }
  CanvasGroupTransition::Show(immediately);
}

void HomeItemTransition::Hide(bool immediately) {
  m_IsLeaving = true;
  m_Slide.Kill();
  if (!immediately) m_Slide = Tweens().MoveAnchored(node, Axis::X, SideX(), kSlideTime);
  CanvasGroupTransition::Hide(immediately);
}

}  // namespace velmora
