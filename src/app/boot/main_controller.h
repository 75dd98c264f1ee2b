#pragma once

#include "core/prelude.h"

namespace velmora {

/// The second scene, where the managers start. It waits for the remote configuration, brings the saved game up to
/// date, and opens "Home" or "Game". A step that fails is logged, and the boot goes on.
class MainController : public Component {
 public:
  /// Seconds to wait for the remote configuration.
  static constexpr float TIME_OUT = 15;
  /// When set, the boot ends in this scene instead of "Home" or "Game".
  static inline std::string startScene;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { StartRoutine(CoStart()); }
  void OnUpdate() override;
  Routine CoStart();

  float m_Time = 0;
  bool m_WaitingRemote = true;
};

}  // namespace velmora
