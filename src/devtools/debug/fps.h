#pragma once

#include "core/singleton.h"

namespace velmora {

/// A frame-rate counter in the top left corner, over everything. It stays hidden until the debug screen shows it, and
/// then stays for the run.
class Fps : public Singleton<Fps> {
 public:
  /// How long each count runs, in seconds.
  static constexpr float TIME = 0.2f;

  void Show();
  float Value() const { return m_Fps; }

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override;
  void PlaceLabel();

  int m_FrameCount = 0;
  float m_Time = 0;
  float m_Fps = 0;
  Handle<Label> m_Label;
};

}  // namespace velmora
