#pragma once

#include "core/prelude.h"

namespace velmora {

class PiggyFigure;

/// The piggy of the win screen. When it is shown it catches the level's savings, which is what adds them to the pot.
class PiggyBank : public Component {
 public:
  void Build(Node& root);

  Signal<> onAnimationEnd;

 private:
  void OnStart() override;
  void ShowAmount(int amount);
  // The clips' events.
  void OnTextStartRun();
  void OnAnimationEnd() { onAnimationEnd(); }

  Handle<ClipMachine> m_Animator;
  Handle<PiggyFigure> m_Figure;
  Handle<Label> m_CoinCurrentAmount, m_CoinMax;
  int amountToAdd = 0;
};

}  // namespace velmora
