#pragma once

#include <numeric>
#include <vector>

#include "drive/driver.h"
#include "engine/render/gl/objects.h"
#include "engine/render/screenshot.h"
#include "figures.h"
#include "measure.h"

namespace velmora::bench {

// The frames of a scene that is drawn every so many frames, as a window on software GL would be: each frame's logic,
// in wall and in processor time, and the drawing's time and its largest counts. With 0 frames per draw nothing is
// drawn: software GL runs on the same cores as the logic and fills their caches, which a phone's GPU does not.
class DrawnFrames {
 public:
  explicit DrawnFrames(int framesPerDraw) : m_FramesPerDraw(framesPerDraw) {}

  void Step(Driver& driver) {
    double cpu = 0;
    m_Logic.push_back(Milliseconds([&] { cpu = CpuMilliseconds([&] { driver.Step(); }); }));
    m_LogicCpu.push_back(cpu);
    if (m_FramesPerDraw == 0 || m_Frame++ % m_FramesPerDraw != 0) return;
    m_Drawing.push_back(Milliseconds([&] {
      const RenderStats stats = DrawOffscreen();
      m_Worst.drawCalls = std::max(m_Worst.drawCalls, stats.drawCalls);
      m_Worst.triangles = std::max(m_Worst.triangles, stats.triangles);
    }));
  }

  // logic_p99_ms, logic_cpu_p99_ms, draw_ms, software_gl, draw_calls, triangles and fps.
  void Write(Figures& figures) const {
    figures["logic_p99_ms"] = Percentile(m_Logic, 0.99);
    figures["logic_cpu_p99_ms"] = Percentile(m_LogicCpu, 0.99);
    figures["draw_ms"] = Mean(m_Drawing);
    figures["software_gl"] = gl::RastersInSoftware() ? 1 : 0;
    figures["draw_calls"] = double(m_Worst.drawCalls);
    figures["triangles"] = double(m_Worst.triangles);
    if (!m_Drawing.empty()) figures["fps"] = 1000 / (Mean(m_Logic) + Mean(m_Drawing));
  }

 private:
  static double Mean(const std::vector<double>& samples) {
    return samples.empty() ? 0 : std::reduce(samples.begin(), samples.end()) / double(samples.size());
  }

  int m_FramesPerDraw;
  int m_Frame = 0;
  std::vector<double> m_Logic, m_LogicCpu, m_Drawing;
  RenderStats m_Worst;
};

}  // namespace velmora::bench
