#pragma once

#include "core/prelude.h"

namespace velmora {

/// The Gold Rush's own part of its intro popup: the pot that the winners share, and the way to its rules.
class LiveopsBattleRoyaleEventIntroController : public Component {
 public:
  /// Over the intro's stage.
  void Build(Node& root);
  void OnClickTutorial();

 private:
  void OnWake() override;

  Handle<Label> m_PotText;
};

}  // namespace velmora
