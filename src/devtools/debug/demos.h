#pragma once

#include "core/prelude.h"
#include "engine/render/line_renderer.h"

// Small components that developers place in a scene to try the engine out. None takes part in play; the scene
// "Demos" holds one of each.
namespace velmora {

/// Turns `m_Cube` as the pointer drags.
class DTouch final : public Component {
 public:
  Handle<Node> m_Cube;

 private:
  void OnUpdate() override;

  Vec2 m_CurrentMousePosition{0};
};

/// A rope of points that hangs from the pointer in the plane z = 0, moved by a verlet step at a fixed rate.
class Rope final : public Component {
 public:
  struct RopeSegment {
    Vec2 posNow{0}, posOld{0};
  };

  static constexpr float kGravity = -1.5f;
  static constexpr int kConstraintPasses = 50;
  /// The physics step, in seconds.
  static constexpr float kStep = 0.02f;

  float ropeSegLen = 0.25f;
  int segmentLength = 35;
  float lineWidth = 0.1f;

  const std::vector<RopeSegment>& Segments() const { return ropeSegments; }
  /// One physics step, with the first point held at `anchor`.
  void Simulate(Vec2 anchor);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void ApplyConstraint(Vec2 anchor);
  Vec2 PointerInWorld() const;

  Handle<LineRenderer> lineRenderer;
  std::vector<RopeSegment> ropeSegments;
  float m_Pending = 0;
};

/// Keeps a world object where a UI element is, one unit in front of the camera.
class DemoObjectFollowUI final : public Component {
 public:
  Handle<Node> go, ui;

 private:
  void OnLateUpdate() override;
};

/// Keeps a UI element over a world object.
class DemoUIFollowObject final : public Component {
 public:
  Handle<Node> go, ui;

 private:
  void OnLateUpdate() override;
};

/// A hand that guides the eye; it starts hidden, for a tutorial to show.
class HandCursor final : public Component {
 private:
  void OnWake() override { node.SetActive(false); }
};

/// Deactivates its object whenever it is disabled, so that it comes back only when asked.
class DeactivateOnDisable final : public Component {
 private:
  void OnDisable() override { node.SetActive(false); }
};

/// Builds the scene "Demos".
void BuildDemosScene();

}  // namespace velmora
