#pragma once

#include "core/prelude.h"

namespace velmora {

/// Makes a counter's icon pop and glitter: `icon.Build<CounterFlourish>()`.
class CounterFlourish final : public Component {
 public:
  void Build(Node& icon);
  void Play();

 private:
  Handle<ClipPlayer> m_Anim;
  Handle<ParticleEmitter> m_Eff;
};

}  // namespace velmora
