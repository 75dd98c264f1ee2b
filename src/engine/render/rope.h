#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

/// A twisted rope that hangs between two nodes, wherever they go, and swings when they move. It shows nothing while
/// either is gone.
class Rope : public Drawable {
 public:
  explicit Rope(float radius = 0.15f, Material material = {}) : radius(radius), material(std::move(material)) {}

  void Tie(Handle<Node> from, Handle<Node> to);
  void Submit(DrawList& list) const override;

  /// In the units of its node.
  float radius;
  Material material;
  /// How far its middle hangs, as a share of its length. Below 0 it arches, clear of what lies between its ends.
  float sag = 0.06f;

 private:
  void OnLateUpdate() override;

  Handle<Node> m_From, m_To;
  /// The middle trails behind the ends on a spring.
  Vec3 m_LastMiddle{0}, m_Lag{0}, m_LagSpeed{0};
  bool m_HasMiddle = false;
};

}  // namespace engine
