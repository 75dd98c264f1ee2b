#pragma once

#include <span>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/picture.h"
#include "engine/render/text_layout.h"

namespace engine {

enum class GradientAxis { None, Vertical, Horizontal };

/// Shows only a share of a shape, as a meter or a clock face does.
struct Fill {
  enum class Method { Whole, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

  Method method = Method::Whole;
  float amount = 1;
  /// Where a radial fill starts, in degrees clockwise from the top.
  float startAngle = 0;
};

/// How the painter colours a picture, a rectangle or a text.
struct Paint {
  /// Multiplies what is drawn.
  Color tint{1, 1, 1, 1};
  /// A gradient multiplies too: `gradientFrom` at the top or left, `gradientTo` at the bottom or right.
  GradientAxis gradient = GradientAxis::None;
  Color gradientFrom{1, 1, 1, 1};
  Color gradientTo{1, 1, 1, 1};
  /// 0 keeps the colours, 1 turns them to grey.
  float grey = 0;
  bool additive = false;
  Fill fill;
};

/// The outline of a rounded rectangle.
struct Rounding {
  /// Limited to half the shorter side, so a large one makes a pill or a disc.
  float radius = 0;
  /// Above 0: only a frame this thick, inside the edge.
  float stroke = 0;
  /// Above 0: the edge fades over this distance to either side, as a soft shadow's does.
  float softness = 0;
};

/// One cross-section of a ribbon, which reaches from `center - halfWidth` to `center + halfWidth`.
struct RibbonRib {
  Vec3 center;
  Vec3 halfWidth;
  float alpha = 1;
};

class QuadBatch;

/// Draws the user interface in batches, back to front. Rectangles are in the local units of the current transform,
/// which maps them to screen pixels with y up.
///
/// Pictures and texts are rasterised at the size that they are shown at once that size holds still; while it changes,
/// the nearest raster is stretched.
class Painter {
 public:
  explicit Painter(QuadBatch& batch) : m_Batch(batch) {}

  /// Screen pixels to a canvas unit: the scale that things are expected to come to rest at.
  void SetRestScale(float pixelsPerUnit) { m_RestScale = pixelsPerUnit; }
  /// Local units to screen pixels; z is dropped.
  void SetTransform(const Mat4& localToScreen) { m_Transform = localToScreen; }
  const Mat4& Transform() const { return m_Transform; }

  /// Limits drawing to a rectangle in screen pixels, within the clips already pushed.
  void PushClip(const Rect& screenRect);
  void PopClip();

  /// Stretches a picture over `rect`; `cornerRadius` rounds it off.
  void DrawPicture(Picture picture, const Rect& rect, const Paint& paint = {}, float cornerRadius = 0);
  /// Stretches only the middle; the borders are `borderScale` times their native size, less where they do not fit.
  void DrawSliced(Picture picture, const Rect& rect, const Paint& paint = {}, float borderScale = 1);
  /// Repeats a picture from the top left of `rect`, each tile `tileSize` large, shifted by `offset`.
  void DrawTiled(Picture picture, const Rect& rect, Vec2 tileSize, Vec2 offset = {0, 0}, const Paint& paint = {});
  void DrawRect(const Rect& rect, const Paint& paint, const Rounding& rounding = {});
  void DrawText(std::string_view text, const TextStyle& style, const Rect& box, const Paint& paint = {});
  /// A picture around `center`, turned counter-clockwise, from few rasters whatever its size: for particles.
  void DrawParticle(Picture picture, Vec2 center, Vec2 size, float degrees, const Paint& paint);
  /// A strip through the ribs, with soft edges.
  void DrawRibbon(std::span<const RibbonRib> ribs, const Paint& paint);

 private:
  QuadBatch& m_Batch;
  Mat4 m_Transform{1};
  float m_RestScale = 1;
};

}  // namespace engine
