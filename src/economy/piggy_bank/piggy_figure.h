#pragma once

#include "core/prelude.h"

namespace velmora {

/// The player's piggy, with its coins behind the window in its side:
///   box.Child("Piggy").Build<PiggyFigure>(240.f);
class PiggyFigure : public Component {
 public:
  void Build(Node& root, float width);

  /// Shows the record's level and pot.
  void Refresh();

  /// How high the coins stand, 0 to 1.
  float Fill() const { return m_Fill; }
  void SetFill(float fill);
  /// The same for the record's pot.
  static float SavedShare();

 private:
  Handle<Image> m_PiggyFront, m_PiggyBack;
  Handle<Node> m_Coins;
  float m_Fill = 0;
};

}  // namespace velmora
