#pragma once

#include "core/prelude.h"

namespace velmora {

class BuildPanel;

/// A build token on its way from the build button to the part being built. Its brick is laid at launch; the flight
/// only shows it.
class CurrencyModel : public Component {
 public:
  static constexpr char NAME[] = "CurrencyModel";

  void Build(Node& root);

  /// Tokens in the air.
  static int InstanceCount() { return m_InstanceCount; }

  void StartMoving(Handle<BuildPanel> buildPanel, bool isFastBuild, int tokenUse);
  /// The bricks that a fast token lays on arrival.
  static void FastBuild(BuildPanel& buildPanel, bool isFastBuild, int tokenUse);

  float m_MoveTime = 0.4f;

 private:
  void OnDisable() override;
  void Land(Handle<BuildPanel> buildPanel, bool isFastBuild, int tokenUse);

  static int m_InstanceCount;
  bool m_IsFlying = false;
};

}  // namespace velmora
