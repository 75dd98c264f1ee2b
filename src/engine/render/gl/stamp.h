#pragma once

#include "engine/render/gl/quad_batch.h"
#include "engine/render/painter.h"

namespace engine {

/// One shape of the painter's on its way into the batch. Fills and clips cut its polygons here, on the processor, so
/// that they never cost a draw call.
class Stamp {
 public:
  /// The paint's gradient and fill span `bounds`.
  Stamp(QuadBatch& batch, const Mat4& transform, const Rect& bounds, const Paint& paint);

  /// Something of it, or within `margin` of it, may be seen.
  bool IsVisible(float margin = 0) const;
  float PixelsPerUnit() const { return m_PixelsPerUnit; }
  /// On the screen, and neither turned nor mirrored.
  bool IsUpright() const;

  /// Shows the `uv` part of a texture in `rect`.
  void AddTextured(const Rect& rect, GLuint texture, const Rect& uv, float cornerRadius = 0) const;
  /// Fills the bounds.
  void AddBox(Rounding rounding) const;

  static Color Premultiplied(Color color, bool additive);

 private:
  struct Piece {
    Rect rect;
    GLuint texture = 0;
    Rect uv;
    /// None for a hard edge.
    std::optional<Rounding> rounding;
  };
  class Polygon;

  bool IsLarge(const Rect& rect) const;
  Rounding Smoothed(Rounding rounding) const;
  void Add(const Piece& piece) const;
  void AddWedge(const Piece& piece, float fromTurns, float toTurns) const;
  void Emit(const Piece& piece, Polygon polygon) const;
  QuadBatch::Vertex VertexAt(const Piece& piece, Vec2 point) const;

  QuadBatch& m_Batch;
  const Mat4& m_Transform;
  Rect m_Bounds;
  const Paint& m_Paint;
  float m_PixelsPerUnit;
};

}  // namespace engine
