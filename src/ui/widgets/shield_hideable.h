#pragma once

#include "core/prelude.h"

namespace velmora {

// Fades its panel and the screens' shields away and back, to let the player look at the scene behind them.
class ShieldHideable : public Component {
 public:
  void HideShield();
  void ShowShield();

 private:
  void FadeTo(float alpha);

  Tween m_TweenFadeBoard;
};

}  // namespace velmora
