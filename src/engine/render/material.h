#pragma once

#include <limits>
#include <string>

#include "engine/base/math.h"
#include "engine/render/picture.h"

namespace engine {

/// How a model's surface looks; a plain value. Only a different picture or blending costs a further draw call.
struct Material {
  static constexpr float kNoClip = std::numeric_limits<float>::max();

  std::string name;
  /// For the parts of the mesh that have no colour of their own. An alpha below 1 makes all of the mesh see-through.
  Color color{1, 1, 1, 1};
  /// 0 is matt; 1 is polished, with a bright small highlight.
  float gloss = 0.35f;
  /// Multiplies the colour; it repeats.
  Picture picture;
  /// Blends by the picture's alpha even when the colour is opaque.
  bool transparent = false;
  /// Shows the plain colours, without light or shade.
  bool unlit = false;
  /// Adds light to what lies behind.
  bool additive = false;
  /// The width of a line around the silhouette, in world units. It doubles the mesh's triangles.
  float outline = 0;
  Color outlineColor{1, 1, 1, 1};
  /// A glow in this colour, as strong as its alpha. It sets in at `rimMin` and is full at `rimMax`, where 0 is a
  /// surface that faces the camera and 1 one seen edge on.
  Color rimColor{1, 1, 1, 0};
  float rimMin = 0.4f;
  float rimMax = 1;
  /// Nothing above this world height is drawn, and the cut looks solid.
  float clipAbove = kNoClip;
};

}  // namespace engine
