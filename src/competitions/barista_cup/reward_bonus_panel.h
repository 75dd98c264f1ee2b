#pragma once

#include "core/prelude.h"

namespace velmora {

/// A strip that slides out from behind the barista cup's button with a time of unlimited lives, and sends one life
/// from its icon to the lives counter. The cup's flows give their lives through the reward screen instead.
class RewardBonusPanel : public Component {
 public:
  void Build(Node& root);
  /// Grants `amount` seconds of unlimited lives at once, and then shows them.
  void Init(int amount);

 private:
  Routine CoShow();

  Handle<Label> m_AmountText;
  Handle<Node> m_Panel;
  Handle<Node> m_Icon;
  Handle<Node> m_Effect;
};

}  // namespace velmora
