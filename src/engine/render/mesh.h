#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/shape.h"

namespace engine {

struct MeshSource;

/// Names a shape that many models share; as cheap to copy as a pointer. All models of one mesh are drawn in one call,
/// whatever their colours.
///
///     Mesh CupMesh() { return Mesh("cup", [] { return Shape::Lathe(...) + Shape::Disc(0.5f).At(0, 1.3f, 0); }); }
///
/// The first `build` given for a name is kept for good, so it captures only values, and the name must hold whatever the
/// shape depends on. It runs when the shape is first needed, which without drawing may be never.
class Mesh {
 public:
  Mesh() = default;
  Mesh(std::string_view name, std::function<Shape()> build);

  const std::string& Name() const;
  const Shape& Geometry() const;
  const Bounds& LocalBounds() const;
  const MeshSource* Source() const { return m_Source; }

  explicit operator bool() const { return m_Source != nullptr; }
  bool operator==(const Mesh&) const = default;

 private:
  MeshSource* m_Source = nullptr;
};

}  // namespace engine
