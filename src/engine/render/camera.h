#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace engine {

/// Soft daylight: a warm key light over a fill that comes from the sky above and the ground below. With the defaults a
/// surface that faces up shows its own colour.
struct Lighting {
  /// The way that the key light shines.
  Vec3 direction{0.42f, -0.82f, 0.38f};
  Color key{0.42f, 0.39f, 0.33f};
  Color sky{0.66f, 0.68f, 0.73f};
  Color ground{0.60f, 0.50f, 0.46f};
  /// Above 0: models within this distance of `shadowCenter` cast soft shadows. It draws them twice, so a crowded scene
  /// uses blob shadows instead.
  float shadowRadius = 0;
  Vec3 shadowCenter{0};
};

/// Looks along its node's z axis, in perspective. Screen points are pixels from the bottom left.
class Camera : public Component {
 public:
  /// The first running camera that draws to the screen; empty when there is none.
  static Handle<Camera> Main();
  static const std::vector<Camera*>& Running();

  /// From the bottom of the view to its top, in degrees.
  float FieldOfView() const;
  void SetFieldOfView(float degrees);
  /// Chooses the field of view, for every shape of window, that just shows all of `size` at `distance` ahead. With a
  /// height of 0 it always shows exactly that width.
  void KeepInView(Vec2 size, float distance);

  void SetBackground(Color color) { SetBackground(color, color); }
  void SetBackground(Color top, Color bottom);
  Color BackgroundTop() const { return m_BackgroundTop; }
  Color BackgroundBottom() const { return m_BackgroundBottom; }

  /// z is the distance ahead of the camera.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec2 point, float distanceAhead) const;
  Ray RayThrough(Vec2 screenPoint) const;

  /// From now on it draws into the picture that this returns, for the UI to show, and not to the screen. A background
  /// of `kClear` leaves the picture see-through.
  Picture RenderToPicture(Vec2 pixels);
  /// Back to the screen; the picture's memory is released.
  void RenderToScreen() { m_Target = {}; }
  Picture Target() const { return m_Target; }

  /// In pixels.
  Vec2 ViewSize() const;
  Mat4 ViewProjection() const;

  Lighting lighting;
  /// Bit n: it sees the nodes on layer n.
  std::uint32_t layers = ~0u;
  float nearDistance = 2;
  float farDistance = 1000;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Half the view's width and height at a distance of 1.
  Vec2 HalfSpan() const;

  float m_FieldOfView = 30;
  /// What `KeepInView` asked for, at a distance of 1; zero when the field of view is fixed.
  Vec2 m_KeptSpan{0};
  Color m_BackgroundTop = kBlack;
  Color m_BackgroundBottom = kBlack;
  Picture m_Target;
};

}  // namespace engine
