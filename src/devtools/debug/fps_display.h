#pragma once

#include "core/prelude.h"

namespace velmora {

/// A frame-rate label for developer scenes: the rate of each half second, or a median that follows it slowly.
class FPSDisplay final : public Component {
 public:
  float updateInterval = 0.5f;
  bool showMedian = false;
  float medianLearnrate = 0.05f;

  float CurrentFPS() const { return currentFPS; }
  float FPSMedian() const { return median; }
  float FPSAverage() const { return average; }
  void ResetMedianAndAverage();

 private:
  void OnStart() override;
  void OnUpdate() override;

  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  float currentFPS = 0, median = 0, average = 0;
  Handle<Label> labelText;
};

}  // namespace velmora
