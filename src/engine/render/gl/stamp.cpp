/*
 * Turns a rectangle and its paint into convex polygons for the batch. `AddTextured` and `AddBox`
 * make pieces, `Add` and `AddWedge` cut them to the fill, `Emit` cuts them to the clip, and
 * `VertexAt` gives each corner its colour and outline. All cutting happens in the shape's own
 * plane, and the transform is applied last. The transform and the paint are held by reference, so
 * both must outlive the stamp, and the batch's `clips` must hold at least the screen's rectangle.
 */
#include "engine/render/gl/stamp.h"

namespace engine {
namespace {

constexpr float kInvisible = 0.002f;
// In pixels.
constexpr float kEdgeSoftness = 0.7f;
constexpr float kSmallest = 0.05f;
// As a share of the screen.
constexpr float kLargeArea = 0.06f;
// A rectangle that a wedge and a clip have cut.
constexpr size_t kMostCorners = 12;

// A negative margin shrinks, and may turn a small rectangle inside out; `IsLarge` and `Add` reject
// such a one.
Rect Grown(const Rect& rect, float margin) { return {rect.min - margin, rect.max + margin}; }

}  // namespace

// A convex polygon in the transform's plane.
class Stamp::Polygon {
 public:
  // The corners run in order around the outline, since `Keep` walks from each one to the next.
  explicit Polygon(const Rect& rect)
      : m_Points{{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}}} {}

  std::span<const Vec2> Points() const { return {m_Points.data(), m_Count}; }

  // Keeps the side where dot(point, normal) is `least` or more.
  void Keep(Vec2 normal, float least) {
    if (std::ranges::all_of(Points(), [&](Vec2 point) { return glm::dot(point, normal) >= least; })) return;
    const auto before = m_Points;
    const size_t count = std::exchange(m_Count, 0);
    // Each step may write two points, hence the check for room. Two wedge sides and four clip
    // sides leave at most 4 + 6 = 10 corners.
    for (size_t i = 0; i < count && m_Count + 2 <= kMostCorners; ++i) {
      const Vec2 from = before[i], to = before[(i + 1) % count];
      const float fromDepth = glm::dot(from, normal) - least, toDepth = glm::dot(to, normal) - least;
      if (fromDepth >= 0) m_Points[m_Count++] = from;
      // Keeping x up to 3, an edge from x = 0 to x = 4 has depths 3 and -1, so it is cut at 3 / 4
      // of its length. A corner right on the line gives a product of 0 and is not added twice.
      if (fromDepth * toDepth < 0) m_Points[m_Count++] = Lerp(from, to, fromDepth / (fromDepth - toDepth));
    }
  }

 private:
  std::array<Vec2, kMostCorners> m_Points;
  size_t m_Count = 4;
};

Stamp::Stamp(QuadBatch& batch, const Mat4& transform, const Rect& bounds, const Paint& paint)
    : m_Batch(batch),
      m_Transform(transform),
      m_Bounds(bounds),
      m_Paint(paint),
      m_PixelsPerUnit(batch.PixelsPerUnit(transform)) {}

bool Stamp::IsVisible(float margin) const {
  const Vec2 pixels = m_Bounds.Size() * m_PixelsPerUnit;
  // Written as a negation so that a size that is not a number counts as invisible.
  if (!(pixels.x > kSmallest && pixels.y > kSmallest && m_Paint.tint.a > kInvisible)) return false;
  if (m_Batch.InWorld()) return true;
  const Vec2 center = m_Transform * Vec4(m_Bounds.Center(), 0, 1), half = m_Bounds.Size() / 2.0f + margin;
  // Half the size of the upright box around the turned shape: axes (0.6, 0.8) and (-0.8, 0.6) with
  // halves of 10 reach 14 each way.
  const Vec2 reach = glm::abs(Vec2(m_Transform[0])) * half.x + glm::abs(Vec2(m_Transform[1])) * half.y;
  return m_Batch.clips.back().Overlaps({center - reach, center + reach});
}

bool Stamp::IsUpright() const {
  const Vec2 x = m_Transform[0], y = m_Transform[1];
  return !m_Batch.InWorld() && x.x > 0 && y.y > 0 && x.y == 0 && y.x == 0;
}

bool Stamp::IsLarge(const Rect& rect) const {
  const Vec2 share = rect.Size() * m_PixelsPerUnit / m_Batch.clips.front().Size();
  // An inside-out rectangle has two negative shares with a positive product, so the sign of one is
  // checked too. Greyed shapes never count as large, because they need the full shading.
  return share.x > 0 && share.x * share.y > kLargeArea && m_Paint.grey == 0;
}

Rounding Stamp::Smoothed(Rounding rounding) const {
  rounding.radius = std::clamp(rounding.radius, 0.0f, std::min(m_Bounds.Width(), m_Bounds.Height()) / 2);
  rounding.softness = std::max(rounding.softness, kEdgeSoftness / m_PixelsPerUnit);
  return rounding;
}

void Stamp::AddTextured(const Rect& rect, GLuint texture, const Rect& uv, float cornerRadius) const {
  // The batch would draw texture 0 as a plain colour.
  if (texture == 0) return;
  Add({rect, texture, uv, cornerRadius > 0 ? std::optional(Smoothed({.radius = cornerRadius})) : std::nullopt});
}

void Stamp::AddBox(Rounding rounding) const {
  // Square boxes keep a hard edge, so that no seam shows where two of them meet.
  if (rounding.radius <= 0 && rounding.stroke <= 0 && rounding.softness <= 0 && IsUpright()) return Add({m_Bounds});

  rounding = Smoothed(rounding);
  const Rect outer = Grown(m_Bounds, rounding.softness);
  // How far the arc cuts into the corner along each axis, at its middle: a radius of 10 gives
  // about 2.93. The inner rectangle's corners thus stay within the curve.
  const float cornerDepth = rounding.radius * (1 - std::sqrt(0.5f));
  const Rect inner = Grown(m_Bounds, -(cornerDepth + rounding.stroke + rounding.softness));
  if (!IsLarge(inner)) return Add({.rect = outer, .rounding = rounding});

  // The middle of a large box needs no outline worked out.
  const float xs[] = {outer.min.x, inner.min.x, inner.max.x, outer.max.x};
  const float ys[] = {outer.min.y, inner.min.y, inner.max.y, outer.max.y};
  // The eight outer cells measure their outline from the same bounds, so together they look like
  // one box.
  for (int cell = 0; cell < 9; ++cell) {
    const int x = cell % 3, y = cell / 3;
    if (x != 1 || y != 1) Add({.rect = {{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}}, .rounding = rounding});
  }
  // Without rounding, the middle can take the cheaper shading. A stroked box has nothing to show
  // there.
  if (rounding.stroke <= 0) Add({inner});
}

void Stamp::Add(const Piece& piece) const {
  using enum Fill::Method;
  if (piece.rect.Width() <= 0 || piece.rect.Height() <= 0) return;
  const Fill& fill = m_Paint.fill;
  Polygon polygon(piece.rect);
  if (fill.method == Whole || fill.amount >= 1) return Emit(piece, polygon);
  if (fill.amount <= 0) return;

  // Measured on the bounds and not on the piece, so that all pieces of a shape end at one line.
  // Bounds from 0 to 200 filled to 0.25 from the left keep x up to 50.
  const Vec2 shown = m_Bounds.Size() * fill.amount;
  switch (fill.method) {
    case FromLeft: polygon.Keep({-1, 0}, -(m_Bounds.min.x + shown.x)); break;
    case FromRight: polygon.Keep({1, 0}, m_Bounds.max.x - shown.x); break;
    case FromBottom: polygon.Keep({0, -1}, -(m_Bounds.min.y + shown.y)); break;
    case FromTop: polygon.Keep({0, 1}, m_Bounds.max.y - shown.y); break;
    default: {
      // In halves, since a wedge is convex only up to half a turn.
      const float from = fill.startAngle / 360 - (fill.method == Clockwise ? 0 : fill.amount);
      AddWedge(piece, from, from + fill.amount / 2);
      return AddWedge(piece, from + fill.amount / 2, from + fill.amount);
    }
  }
  Emit(piece, polygon);
}

// Angles run clockwise from the top, in turns, around the middle of the bounds. From 0 to 0.25 the
// normals are (1, 0) and (0, 1), which keep the upper right quarter. The span must not exceed half
// a turn.
void Stamp::AddWedge(const Piece& piece, float fromTurns, float toTurns) const {
  const auto clockwiseOf = [](float turns) { return Vec2(std::cos(2 * kPi * turns), -std::sin(2 * kPi * turns)); };
  Polygon polygon(piece.rect);
  for (const Vec2 normal : {clockwiseOf(fromTurns), -clockwiseOf(toTurns)}) {
    polygon.Keep(normal, glm::dot(normal, m_Bounds.Center()));
  }
  Emit(piece, polygon);
}

void Stamp::Emit(const Piece& piece, Polygon polygon) const {
  if (m_Batch.clips.size() > 1) {
    const Rect& clip = m_Batch.clips.back();
    for (const int axis : {0, 1}) {
      // One row of the transform gives a screen coordinate directly, so turned shapes are clipped
      // as well. If the screen's x is 2 * x + 100, a clip from 140 keeps x from 20 on.
      const Vec2 along(m_Transform[0][axis], m_Transform[1][axis]);
      polygon.Keep(along, clip.min[axis] - m_Transform[3][axis]);
      polygon.Keep(-along, m_Transform[3][axis] - clip.max[axis]);
    }
  }
  std::array<QuadBatch::Vertex, kMostCorners> vertices;
  std::ranges::transform(polygon.Points(), vertices.begin(), [&](Vec2 point) { return VertexAt(piece, point); });

  using enum QuadBatch::Shading;
  const auto shading = piece.rounding || !IsLarge(piece.rect) ? Full : piece.texture != 0 ? Picture : Plain;
  m_Batch.Add({vertices.data(), polygon.Points().size()}, piece.texture, shading);
}

QuadBatch::Vertex Stamp::VertexAt(const Piece& piece, Vec2 point) const {
  QuadBatch::Vertex vertex{.position = m_Transform * Vec4(point, 0, 1)};
  const Vec2 inPiece = (point - piece.rect.min) / piece.rect.Size();
  vertex.uv = {glm::mix(piece.uv.min, piece.uv.max, inPiece), piece.texture != 0 ? 1 : 0};

  if (m_Paint.gradient == GradientAxis::None) {
    vertex.color = Premultiplied(m_Paint.tint, m_Paint.additive);
  } else {
    // The gradient spans the bounds, so it runs on across pieces. A vertical one starts at the
    // top.
    const Vec2 inBounds = (point - m_Bounds.min) / m_Bounds.Size();
    vertex.color = Lerp(Premultiplied(m_Paint.tint * m_Paint.gradientFrom, m_Paint.additive),
                        Premultiplied(m_Paint.tint * m_Paint.gradientTo, m_Paint.additive),
                        Clamp01(m_Paint.gradient == GradientAxis::Vertical ? 1 - inBounds.y : inBounds.x));
  }
  if (const auto& rounding = piece.rounding) {
    vertex.box = {point - m_Bounds.Center(), m_Bounds.Size() / 2.0f - rounding->radius};
    vertex.edge = {rounding->radius, rounding->stroke > 0 ? rounding->stroke : vertex.kNoStroke, rounding->softness, 0};
  }
  // Set last, because the outline above overwrites all of `edge`.
  vertex.edge.w = m_Paint.grey;
  return vertex;
}

Color Stamp::Premultiplied(Color color, bool additive) {
  // With an alpha of 0, premultiplied blending hides nothing behind the shape and only adds its
  // colour.
  const float alpha = Clamp01(color.a);
  return color.Shaded(alpha).WithAlpha(additive ? 0 : alpha);
}

}  // namespace engine
