#pragma once

#include "core/element_color.h"
#include "core/prelude.h"
#include "puzzle/forward.h"

namespace velmora {

/// A cup's model in one colour and kind, with the glow and hop that say that the bar can take it.
class CupColor final : public Component {
 public:
  void Build(Node& root, ElementColor color, CupType type);

  void PlayTweenInnerGlow();
  /// Without the hop, for a cup that is out of sight.
  void PlayTweenInnerGlowImmediately();
  void StopTweenInnerGlow();

 private:
  Handle<Model> m_MeshRenderer;
  Tween sequenceAnim;
};

}  // namespace velmora
