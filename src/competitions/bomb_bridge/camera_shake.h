#pragma once

#include "core/prelude.h"

namespace velmora {

/// Shakes its node about where it stood while `shakeDuration` runs down, more weakly as it goes.
class CameraShake : public Component {
 public:
  float shakeDuration = 0;
  float shakeAmount = 0.7f;
  float decreaseFactor = 1;

 private:
  void OnEnable() override;
  void OnUpdate() override;

  Vec3 originalPos{0};
};

}  // namespace velmora
