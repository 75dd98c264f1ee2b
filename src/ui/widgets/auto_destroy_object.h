#pragma once

#include "core/prelude.h"

namespace velmora {

// Removes its node after a delay, or as soon as it is hidden.
class AutoDestroyObject : public Component {
 public:
  explicit AutoDestroyObject(float delay = 2) : m_Delay(delay) {}

 private:
  void OnStart() override { node.Destroy(m_Delay); }
  void OnDisable() override { node.Destroy(); }

  float m_Delay;
};

}  // namespace velmora
