#pragma once

#include "core/prelude.h"

namespace velmora {

class CameraShake;

/// A plank that flies when its bridge bursts, under gravity, with the spin that the blast gave it.
class PlankBody : public Component {
 public:
  void Throw(Vec3 velocity, Vec3 spin);
  bool isKinematic = true;

 private:
  void OnUpdate() override;

  Vec3 m_Velocity{0};
  Vec3 m_Spin{0};
};

/// One side's bridge of planks between the middle and its van: built plank by plank, coloured by the side that the
/// bomb pushes, and burst into flying planks under a shaking camera when its side loses.
class BombBridge : public Component {
 public:
  static constexpr int kPlanks = 9;
  static constexpr float kPlankStep = 0.82f;

  /// `side` -1 runs to the left of the middle, 1 to the right.
  void Build(Node& root, float side, Handle<CameraShake> shake);

  void StartAnim() { StartRoutine(CoStartAnim()); }
  Routine CoStartAnim();
  void ShowBridge();
  void Explosion(Vec3 position);
  void ResetColor(int matId);
  /// From the plank that the box cast hit, to the far end, in the other side's colour.
  void RefreshColor(const Node& piece);

  /// By side: the player's, then the rival's.
  static const std::array<Material, 2>& Materials();
  int ownMaterial = 0;

 private:
  Handles<Node> m_Pieces;
  Handle<Node> m_Van;
  Handle<Node> m_Bridge;
  Handle<Node> m_Rope;
  Handle<CameraShake> m_CameraShake;
};

}  // namespace velmora
