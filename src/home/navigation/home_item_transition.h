#pragma once

#include "ui/widgets/canvas_group_transition.h"

namespace velmora {

/// The page of a tab. It slides sideways while it fades, and is inactive while another tab is selected.
class HomeItemTransition : public CanvasGroupTransition {
 public:
  /// Where it comes from or leaves to: 1 for the right, -1 for the left.
  int CurrentSide = 1;

  /// A page that is still leaving turns back from where it is.
  void Show(bool immediately = false) override;
  void Hide(bool immediately = false) override;

 private:
  float SideX() const { return node.Size().x * float(CurrentSide); }

  Tween m_Slide;
  bool m_IsLeaving = false;
};

}  // namespace velmora
