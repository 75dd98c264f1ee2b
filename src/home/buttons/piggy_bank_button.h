#pragma once

#include "home/buttons/home_button.h"

namespace velmora {

class PiggyFigure;

/// The piggy bank, with what it holds on its tag. Full, it hops for attention.
class PiggyBankButton : public HomeButton {
 public:
  void Build(Node& root);

  /// Also lets videos break a piggy that the player has waited for long enough.
  void Redraw() override;

 private:
  void PiggyBankTap();

  Handle<PiggyFigure> m_Piggy;
  Handle<ClipMachine> m_PiggyBankButtonAnim;
};

}  // namespace velmora
