/*
 * Draws the node's rectangle as a plain box or a picture, picking the way anew at each draw from
 * what the setters stored. Only SetNativeSize, which the constructor may call, touches the node
 * itself.
 */
#include "engine/canvas/image.h"

namespace engine {
namespace {

// The largest rectangle of these proportions in the middle of `room`.
Rect FitInside(const Rect& room, Vec2 shape) {
  if (shape.x <= 0 || shape.y <= 0) return room;
  // The smaller ratio wins: a 50 by 50 shape in a 200 by 100 room is scaled by 2, not 4.
  const Vec2 half = shape * std::min(room.Width() / shape.x, room.Height() / shape.y) / 2.f;
  return {room.Center() - half, room.Center() + half};
}

}  // namespace

Image::Image(Picture picture, Color tint) : m_Picture(picture) {
  SetTint(tint);
  // With anchors apart, a size delta of 0 means as large as the parent, so such a node is left
  // alone.
  if (node.SizeDelta() == Vec2(0) && node.AnchorMin() == node.AnchorMax()) SetNativeSize();
}

Image& Image::SetNativeSize(float scale) {
  if (m_Picture) node.SetSize(m_Picture.NativeSize() * scale);
  return *this;
}

Image& Image::SetFill(float amount) {
  if (m_Paint.fill.method == FillMethod::Whole) m_Paint.fill.method = FillMethod::FromLeft;
  // A share of a total of 0 shows as empty.
  return Set(m_Paint.fill.amount, std::isnan(amount) ? 0 : Clamp01(amount));
}

Image& Image::SetFillMethod(FillMethod method, float startAngle) {
  m_Paint.fill.startAngle = startAngle;
  return Set(m_Paint.fill.method, method);
}

void Image::Draw(Painter& painter, const Paint& paint) const {
  const Rect rect = node.LocalRect();
  if (rect.Width() <= 0 || rect.Height() <= 0) return;

  // The order decides: tiling beats keeping the aspect, which beats slicing. Stroke and softness
  // reach only the plain box, and tiled or sliced pictures take no radius.
  if (!m_Picture) {
    painter.DrawRect(rect, paint, m_Rounding);
  } else if (m_TileSize.x > 0 && m_TileSize.y > 0) {
    painter.DrawTiled(m_Picture, rect, m_TileSize, m_TileOffset, paint);
  } else if (m_KeepAspect) {
    painter.DrawPicture(m_Picture, FitInside(rect, m_Picture.NativeSize()), paint, m_Rounding.radius);
  } else if (m_Picture.Borders().Any()) {
    painter.DrawSliced(m_Picture, rect, paint, m_BorderScale);
  } else {
    painter.DrawPicture(m_Picture, rect, paint, m_Rounding.radius);
  }
}

}  // namespace engine
