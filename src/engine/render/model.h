#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// Shows a mesh at its node. Both members may be changed at any time.
///
///     node.Child("Cup").At(0, 0.2f, 0).Add<Model>(CupMesh(), Material{.name = "Red", .color = kRed, .gloss = 0.6f});
class Model : public Drawable {
 public:
  explicit Model(Mesh mesh = {}, Material material = {}) : mesh(mesh), material(std::move(material)) {}

  /// The box along the world's axes that holds the mesh's own box.
  Bounds WorldBounds() const;
  void Submit(DrawList& list) const override;

  Mesh mesh;
  Material material;
};

}  // namespace engine
