#pragma once

#include "ui/widgets/canvas_group_transition.h"

namespace velmora {

/// Tells how long the gold pass's slot will last. It stands above its node's position, and hides itself after a while.
class GoldPassTooltip final : public CanvasGroupTransition {
 public:
  /// The sentence for this many seconds, in their two largest units.
  static std::string Describe(int seconds);

  void Build(Node& root);
  void Show(bool immediately = false) override;
  void Hide(bool immediately = false) override;
  bool IsShowComplete() { return CanvasGroup().Alpha() == 1; }

 private:
  void OnUpdate() override;

  Handle<Label> m_Text;
  Handle<Node> m_Body;
  Tween m_AutoHide;
};

}  // namespace velmora
