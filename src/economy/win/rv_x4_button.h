#pragma once

#include "core/prelude.h"

namespace velmora {

/// The better video multiplier. It stands in for the plain one until its countdown has run out.
class RVx4Button : public Component {
 public:
  static constexpr float COUNT_DOWN_TIME = 10;

  /// On the root of a kit button.
  void Build(Node& root, Handle<Node> x2Button);

 private:
  void OnStart() override { StartRoutine(CoCountDown()); }
  Routine CoCountDown();

  Handle<Node> m_x2Button;
  Handle<Image> m_FilledImage;
  Handle<ClipPlayer> m_Anim;
};

}  // namespace velmora
