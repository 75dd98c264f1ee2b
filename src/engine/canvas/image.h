#pragma once

#include "engine/canvas/graphic.h"

namespace engine {

using FillMethod = Fill::Method;

// A picture stretched over the node's rectangle, or a box of plain colour. A picture that declares slice borders is
// drawn as a nine-slice.
//
//   row.Child("Coin").Sized(64, 64).Add<Image>("icons/coin").SetKeepAspect();
//   row.Child("Well").Stretched(8).Add<Image>(kWell).SetRadius(24);
class Image : public FluentGraphic<Image> {
 public:
  Image() = default;
  // A node that has no size yet takes the picture's.
  explicit Image(Picture picture, Color tint = kWhite);
  explicit Image(Color color) { SetTint(color); }

  Picture GetPicture() const { return m_Picture; }
  Image& SetPicture(Picture picture) { return Set(m_Picture, picture); }
  // Gives the node the picture's own size, times `scale`.
  Image& SetNativeSize(float scale = 1);
  // Shows the whole picture, undistorted, in the middle of the rectangle.
  Image& SetKeepAspect(bool keep = true) { return Set(m_KeepAspect, keep); }
  // The size of a nine-slice's borders, as a multiple of their native size.
  Image& SetBorderScale(float scale) { return Set(m_BorderScale, scale); }
  // Repeats the picture at this size instead of stretching it.
  Image& SetTiled(Vec2 tileSize) { return Set(m_TileSize, tileSize); }
  Image& SetTileOffset(Vec2 offset) { return Set(m_TileOffset, offset); }

  // Rounds the corners; a radius of half the shorter side or more makes a pill or a disc.
  Image& SetRadius(float radius) { return Set(m_Rounding.radius, radius); }
  // For a box: draws only a frame this thick.
  Image& SetStroke(float thickness) { return Set(m_Rounding.stroke, thickness); }
  // For a box: blurs the edge, as of a shadow.
  Image& SetSoftness(float distance) { return Set(m_Rounding.softness, distance); }

  // The share that is shown, 0 to 1; from the left unless a method is set.
  float Fill() const { return m_Paint.fill.amount; }
  Image& SetFill(float amount);
  // A radial fill starts at `startAngle`, in degrees clockwise from the top.
  Image& SetFillMethod(FillMethod method, float startAngle = 0);

  void Draw(Painter& painter, const Paint& paint) const override;

 private:
  Picture m_Picture;
  Rounding m_Rounding;
  Vec2 m_TileSize{0};
  Vec2 m_TileOffset{0};
  float m_BorderScale = 1;
  bool m_KeepAspect = false;
};

}  // namespace engine
