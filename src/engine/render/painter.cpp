/*
 * Draws rectangles, pictures, texts, particles and ribbons by turning them into batch polygons.
 * Apart from ribbons, each shape goes through a `Stamp`, which is asked whether it is visible
 * before a texture is fetched, so that nothing unseen is rasterised. The raster cache then
 * supplies a region, and the stamp adds it with the paint's fill, gradient and clip. Clips form a
 * stack in the batch, which all painting shares.
 */
#include "engine/render/painter.h"

#include "engine/render/gl/stamp.h"
#include "engine/render/raster/cache_key.h"
#include "engine/render/raster/text_block.h"

namespace engine {
namespace {

// Things in the world change size with every move, so they are rasterised in this many steps to a doubling.
constexpr float kWorldSteps = 3;
// In pixels.
constexpr float kSmallestParticle = 16;
constexpr float kLargestParticle = 512;
// As a share of half its width.
constexpr float kRibbonSoftness = 0.3f;

// With 3 steps, a scale of 70 becomes about 80.6, which is 2 to the power of 19 / 3. Rounding up
// means that rasters are shrunk rather than enlarged. The scale must be above 0, which `IsVisible`
// has ensured for the callers here.
float RoundedUp(float scale, float stepsPerDoubling) {
  return std::exp2(std::ceil(std::log2(scale) * stepsPerDoubling) / stepsPerDoubling);
}

RasterSize SizeFor(Vec2 units, const Stamp& stamp, const QuadBatch& batch, float restScale) {
  // No resting size is given, so the cache rasterises at once; the steps keep the number of sizes
  // down instead.
  if (batch.InWorld()) return {units * RoundedUp(stamp.PixelsPerUnit(), kWorldSteps)};
  return {units * stamp.PixelsPerUnit(), units * restScale};
}

Rect Aligned(Vec2 size, const Rect& box, const TextStyle& style) {
  const Vec2 share{style.align == TextAlign::Left     ? 0
                   : style.align == TextAlign::Center ? 0.5f
                                                      : 1,
                   style.verticalAlign == TextVerticalAlign::Bottom   ? 0
                   : style.verticalAlign == TextVerticalAlign::Middle ? 0.5f
                                                                      : 1};
  // A text 60 wide, centred in a box of 100, starts 20 in. One larger than its box has negative
  // room, and when centred it overhangs both sides alike.
  const Vec2 corner = box.min + (box.Size() - size) * share;
  return {corner, corner + size};
}

// Moves and sizes an upright rectangle so that a raster's pixels fall on the screen's.
Rect OnWholePixels(const Rect& rect, Vec2 pixels, const Mat4& transform) {
  const Vec2 scale(transform[0].x, transform[1].y), origin = transform[3];
  // A raster of another size is being stretched, so it has no pixels to line up.
  if (glm::round(rect.Size() * scale) != pixels) return rect;
  // A centre at 100.3 with 41 pixels gives 79.8, so the raster covers 80 to 121. Rounding the
  // corner and not the centre also suits odd sizes.
  const Vec2 corner = glm::round(rect.Center() * scale + origin - pixels / 2.0f);
  return {(corner - origin) / scale, (corner + pixels - origin) / scale};
}

}  // namespace

void Painter::PushClip(const Rect& screenRect) {
  // Cutting to the clip before it lets the last entry stand for the whole stack.
  m_Batch.clips.push_back(m_Batch.clips.back().Intersection(screenRect));
}

void Painter::PopClip() {
  // The first entry is the screen's rectangle, which stamps read, so it stays even after one pop
  // too many.
  if (m_Batch.clips.size() > 1) m_Batch.clips.pop_back();
}

void Painter::DrawRect(const Rect& rect, const Paint& paint, const Rounding& rounding) {
  const Stamp stamp(m_Batch, m_Transform, rect, paint);
  if (stamp.IsVisible(rounding.softness)) stamp.AddBox(rounding);
}

void Painter::DrawPicture(Picture picture, const Rect& rect, const Paint& paint, float cornerRadius) {
  if (!picture) return DrawRect(rect, paint, {.radius = cornerRadius});
  const Stamp stamp(m_Batch, m_Transform, rect, paint);
  if (!stamp.IsVisible()) return;
  const TextureRegion region = m_Batch.Rasters().Get(picture, SizeFor(rect.Size(), stamp, m_Batch, m_RestScale));
  stamp.AddTextured(rect, region.texture, region.uv, cornerRadius);
}

void Painter::DrawSliced(Picture picture, const Rect& rect, const Paint& paint, float borderScale) {
  const SliceBorders borders = picture.Borders();
  if (!borders.Any() || borderScale <= 0) return DrawPicture(picture, rect, paint);
  const Stamp stamp(m_Batch, m_Transform, rect, paint);
  if (!stamp.IsVisible()) return;

  // All borders shrink alike, which keeps the corners round.
  const Vec2 low(borders.left, borders.bottom), high(borders.right, borders.top), both = low + high;
  for (const int axis : {0, 1}) {
    // Borders of 20 + 20 in a width of 30 bring a scale of 1 down to 0.75. Axes without borders
    // are left out, which also avoids dividing by 0.
    if (both[axis] > 0) borderScale = std::min(borderScale, rect.Size()[axis] / both[axis]);
  }
  const Vec2 native = picture.NativeSize();
  // Along an axis with borders the picture is rasterised at its bordered scale, which keeps the
  // borders sharp while the middle stretches. Along any other axis it takes the rectangle's size.
  const Vec2 units = glm::mix(rect.Size(), native * borderScale, glm::greaterThan(both, Vec2(0)));
  const TextureRegion region = m_Batch.Rasters().Get(picture, SizeFor(units, stamp, m_Batch, m_RestScale));

  const Vec2 points[] = {rect.min, rect.min + low * borderScale, rect.max - high * borderScale, rect.max};
  const Rect& uv = region.uv;
  const Vec2 uvs[] = {uv.min, uv.min + uv.Size() * low / native, uv.max - uv.Size() * high / native, uv.max};
  for (int cell = 0; cell < 9; ++cell) {
    // Picks one cell of a three by three grid from four diagonal points: cell 5 is column 2, row
    // 1. Cells without area are dropped by the stamp.
    const auto cut = [x = cell % 3, y = cell / 3](const Vec2* grid) {
      return Rect{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
    };
    stamp.AddTextured(cut(points), region.texture, cut(uvs));
  }
}

void Painter::DrawTiled(Picture picture, const Rect& rect, Vec2 tileSize, Vec2 offset, const Paint& paint) {
  if (!picture || tileSize.x <= 0 || tileSize.y <= 0) return DrawPicture(picture, rect, paint);
  const Stamp stamp(m_Batch, m_Transform, rect, paint);
  if (!stamp.IsVisible()) return;
  const GLuint texture = m_Batch.Rasters().GetRepeating(picture, tileSize * m_RestScale).texture;
  // Counted in tiles from the top left: a width of 300 with tiles of 100 and an offset of 50 runs
  // from -0.5 to 2.5. The vertical ends are swapped below, since this count grows downwards.
  const Vec2 topLeft = Vec2(-offset.x, offset.y) / tileSize, bottomRight = topLeft + rect.Size() / tileSize;
  stamp.AddTextured(rect, texture, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}});
}

void Painter::DrawText(std::string_view text, const TextStyle& style, const Rect& box, const Paint& paint) {
  if (text.empty()) return;
  const TextSetting setting = SetText(text, style, box.Size());
  const Rect letters = Aligned(setting.extent * setting.scale, box, style);
  const float margin = TextBlock::Margin(style) * setting.scale;
  // The paint spans the letters without their margin, so a gradient is not thinned out by it.
  const Stamp stamp(m_Batch, m_Transform, letters, paint);
  if (!stamp.IsVisible(margin)) return;

  Rect rect{letters.min - margin, letters.max + margin};
  // Whatever changes the pixels must be in the key, or two different texts would share a raster.
  // The raster's size is left out, as the cache keeps several sizes under one key.
  const std::string key = CacheKey(text, style.size, style.color, style.outline, style.outlineColor, style.shadow,
                                   style.shadowColor, style.align, style.weight, style.lineSpacing, style.markup,
                                   setting.breaks.width, setting.breaks.insideWords);
  const TextureRegion region =
      m_Batch.Rasters().Get(key, SizeFor(rect.Size(), stamp, m_Batch, m_RestScale), [&](int width, int height) {
        // Runs only when the cache needs a new raster.
        TextBlock block(text, style);
        block.Break(setting.breaks);
        return block.Rasterize(width, height);
      });
  if (stamp.IsUpright()) rect = OnWholePixels(rect, region.size, m_Transform);
  stamp.AddTextured(rect, region.texture, region.uv);
}

void Painter::DrawParticle(Picture picture, Vec2 center, Vec2 size, float degrees, const Paint& paint) {
  const float cosine = std::cos(glm::radians(degrees)), sine = std::sin(glm::radians(degrees));
  // This matrix turns the particle about its centre. It must stay a named local, because the stamp
  // keeps a reference to it.
  const Mat4 transform =
      m_Transform * Mat4(cosine, sine, 0, 0, -sine, cosine, 0, 0, 0, 0, 1, 0, center.x, center.y, 0, 1);
  const Rect rect{-size / 2.0f, size / 2.0f};
  const Stamp stamp(m_Batch, transform, rect, paint);
  if (!stamp.IsVisible()) return;
  if (!picture) return stamp.AddBox({});

  // Rounded up to a power of two, so that particles of many sizes share a few rasters: 70 pixels
  // become 128.
  const float width = std::clamp(RoundedUp(size.x * stamp.PixelsPerUnit(), 1), kSmallestParticle, kLargestParticle);
  const Vec2 native = glm::max(picture.NativeSize(), Vec2(1));
  const TextureRegion region = m_Batch.Rasters().Get(picture, {native * (width / native.x)});
  stamp.AddTextured(rect, region.texture, region.uv);
}

// Goes straight to the batch, so the paint's fill and gradient and the clips have no effect here.
void Painter::DrawRibbon(std::span<const RibbonRib> ribs, const Paint& paint) {
  const auto vertex = [&](const RibbonRib& rib, float side) {
    return QuadBatch::Vertex{
        .position = m_Transform * Vec4(rib.center + rib.halfWidth * side, 1),
        .color = Stamp::Premultiplied(paint.tint.WithAlpha(paint.tint.a * rib.alpha), paint.additive),
        .box = {0, side, 2, 1 - kRibbonSoftness},
        .edge = {0, QuadBatch::Vertex::kNoStroke, kRibbonSoftness, paint.grey}};
  };
  // Neighbouring pieces share a rib, so they meet exactly. Fewer than two ribs draw nothing.
  for (size_t i = 1; i < ribs.size(); ++i) {
    m_Batch.Add(std::array{vertex(ribs[i - 1], -1), vertex(ribs[i - 1], 1), vertex(ribs[i], 1), vertex(ribs[i], -1)},
                0);
  }
}

}  // namespace engine
