#pragma once

#include "core/prelude.h"

namespace velmora {

/// A finished map's small life: sails that turn, a sign that bobs, smoke from a chimney. It stays still until Play.
class MapAnimation : public Component {
 public:
  enum class Kind { Spin, Bob, Sway, Puffs, Petals };

  /// Spin: degrees a second about `axis`. Bob: `amount` up and down. Sway: `amount` degrees about `axis`. Puffs: a
  /// soft stream of `color` rising from the node. Petals: small flakes of `color` that drift down from a crown about
  /// the node.
  MapAnimation(Kind kind, Vec3 axis, float amount, float period = 2, Color color = kWhite)
      : m_Kind(kind), m_Axis(axis), m_Amount(amount), m_Period(period), m_Color(color) {}

  /// From its first pose, at once.
  void Play();

 private:
  void OnWake() override;
  void OnUpdate() override;

  Kind m_Kind;
  Vec3 m_Axis;
  float m_Amount;
  float m_Period;
  Color m_Color;
  Vec3 m_RestPosition{0};
  Quat m_RestRotation = kNoRotation;
  float m_Time = 0;
  bool m_IsPlaying = false;
};

}  // namespace velmora
