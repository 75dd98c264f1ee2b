#pragma once

#include "core/prelude.h"

namespace velmora {

/// Answers every touch of the level with a small sparkle, and notices when the player has not touched it for a while.
class TapScreenController final : public Component {
 public:
  Signal<> OnTapScreen;
  /// Again and again for as long as the player stays idle.
  Signal<> OnInactivityTimeout;

  void Build(Node& root);

 private:
  void OnUpdate() override;

  /// The one that has waited longest is first.
  Handles<ParticleEmitter> queueParticle;
  double m_TimeTap = 0;
};

}  // namespace velmora
