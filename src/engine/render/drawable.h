#pragma once

#include <list>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;
class Painter;
struct CameraView;

/// A component that cameras see while it is enabled on an active node.
class Drawable : public Component {
 public:
  /// Multiplies all its colours.
  Color Tint() const { return m_Tint; }
  void SetTint(Color tint) { m_Tint = tint; }
  float Alpha() const { return m_Tint.a; }
  void SetAlpha(float alpha) { m_Tint.a = alpha; }

  static const std::list<const Drawable*>& Running();

  /// Puts its meshes on the list, or asks for a call of `PaintFlat`.
  virtual void Submit(DrawList& list) const = 0;
  /// The painter's transform is to be set to one into the world.
  virtual void PaintFlat(Painter&, const CameraView&) const {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color m_Tint;
  std::list<const Drawable*>::iterator m_Entry;
};

}  // namespace engine
