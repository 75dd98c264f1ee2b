#pragma once

#include "core/prelude.h"

namespace velmora {

class BuildPanel;

/// The button that is held to build. Each tick while held one token leaves for the map; after a second of holding
/// each token lays up to three more bricks when it lands.
class BuildButton : public Component {
 public:
  static constexpr float kTick = 0.03f;
  static constexpr float kFastBuildAfter = 1;
  /// A fast token spends this many: one at launch, the rest on arrival.
  static constexpr int kFastTokenUse = 4;

  /// Tokens set off from `gemHolder`, a node of the world.
  BuildButton(Handle<BuildPanel> panel, Handle<Node> particle, Handle<Node> gemHolder)
      : m_BuildPanel(panel), m_Particle(particle), m_GemHolder(gemHolder) {}

  void OnPointerDown();
  void OnPointerUp();
  void CreateGem(bool isFastBuild);
  void HideParticle();
  float HoldTime() const { return holdTime; }

 private:
  void OnWake() override;
  void OnDisable() override;
  Routine CoHold();
  Routine CoRelease();

  Handle<BuildPanel> m_BuildPanel;
  Handle<Node> m_Particle;
  Handle<Node> m_GemHolder;
  RoutineHandle m_Hold;
  RoutineHandle m_Release;
  bool isHolding = false;
  float holdTime = 0;
};

}  // namespace velmora
