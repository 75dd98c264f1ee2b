/*
 * Averages the rates of single frames over each interval, then shows that figure or a slowly
 * moving median.
 */
#include "devtools/debug/fps_display.h"

#include <cmath>

namespace velmora {

void FPSDisplay::OnStart() {
  labelText = node.Get<Label>();
  timeleft = updateInterval;
}

void FPSDisplay::ResetMedianAndAverage() { median = average = 0; }

void FPSDisplay::OnUpdate() {
  const float frame = Time::RealDelta();
  if (frame <= 0) return;
  timeleft -= frame;
  // At normal scale, frames of 0.01 s and 0.03 s average (100 + 33.3) / 2 = 66.7.
  accum += Time::Scale() / frame;
  ++frames;
  if (timeleft > 0) return;
  currentFPS = accum / static_cast<float>(frames);
  average += (std::abs(currentFPS) - average) * 0.1f;
  // Capped at the remaining distance, so the median cannot overshoot the current rate.
  const float step = std::min(average * medianLearnrate, std::abs(currentFPS - median));
  median += currentFPS > median ? step : -step;
  const float shown = showMedian ? median : currentFPS;
  if (labelText && shown > 0) labelText->SetText(fmt::format("{0:.2f} FPS ({1:.1f} ms)", shown, 1000 / shown));
  accum = 0;
  frames = 0;
  timeleft = updateInterval;
}

}  // namespace velmora
