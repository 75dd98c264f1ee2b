#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

/// A line through points of the world, as wide as its widths say from its first point to its last.
class LineRenderer : public Drawable {
 public:
  explicit LineRenderer(float width = 0.1f, Material material = {})
      : startWidth(width), endWidth(width), material(std::move(material)) {}

  void Submit(DrawList& list) const override;

  std::vector<Vec3> positions;
  float startWidth, endWidth;
  Material material;
};

}  // namespace engine
