#pragma once

#include "core/prelude.h"

namespace velmora {

/// A sparkling comet that flies from a booster's button to the thing that the booster acts on.
class UITrail final : public Component {
 public:
  /// Makes one on the level's effects layer. It flies from a point of the screen to one of the 3D scene, calls back,
  /// and is destroyed.
  static void PlayUITrail(Vec3 anchorStart, Vec3 worldTarget, Callback callback);

  void Build(Node& root);

 private:
  Handle<Node> m_Head;
  Handle<ParticleEmitter> m_Wake;
};

}  // namespace velmora
