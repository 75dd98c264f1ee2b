#pragma once

// Flat things in the 3D world. However many there are, they share a draw call or two.

#include <deque>
#include <optional>
#include <string>

#include "engine/render/drawable.h"
#include "engine/render/picture.h"
#include "engine/render/text_layout.h"

namespace engine {

enum class Facing {
  /// Always square to the view.
  Camera,
  /// Lying in the node's x-z plane, to be read from above with z away.
  Up,
  /// Standing in the node's x-y plane, to be read from -z.
  Back,
};

/// Something flat that is centred on its node and scales with it.
class Billboard : public Drawable {
 public:
  void Submit(DrawList& list) const override;

  Facing facing;
  /// Drawn over everything in the world.
  bool onTop = false;

 protected:
  explicit Billboard(Facing facing) : facing(facing) {}
  Mat4 PlaneToWorld(const CameraView& view) const;
};

/// A picture in the world, unlit.
class WorldSprite : public Billboard {
 public:
  WorldSprite(Picture picture, Vec2 size, Facing facing = Facing::Camera)
      : Billboard(facing), picture(picture), size(size) {}

  void PaintFlat(Painter& painter, const CameraView& view) const override;

  Picture picture;
  Vec2 size;
  bool additive = false;
};

/// A text in the world. The style's lengths are world units: `{.size = 1.2f, .outline = 0.12f}`.
class WorldLabel : public Billboard {
 public:
  WorldLabel(std::string text, const TextStyle& style, Facing facing = Facing::Camera)
      : Billboard(facing), style(style), m_Text(std::move(text)) {}

  const std::string& Text() const { return m_Text; }
  void SetText(std::string text) { m_Text = std::move(text); }
  void PaintFlat(Painter& painter, const CameraView& view) const override;

  TextStyle style;
  /// What the text is aligned in, wraps at and shrinks to.
  Vec2 box{0};

 private:
  std::string m_Text;
};

/// A soft, rounded patch of shade in the node's x-z plane. The tint's alpha is how dark it is.
class BlobShadow : public Drawable {
 public:
  /// The default radius makes a disc or a pill.
  explicit BlobShadow(Vec2 size, float cornerRadius = 1000, float softness = 0.25f);

  void Submit(DrawList& list) const override;
  void PaintFlat(Painter& painter, const CameraView& view) const override;

  Vec2 size;
  float cornerRadius;
  float softness;
  /// When set, it stays flat at this world height below its node, and slides away from the light as the node rises.
  std::optional<float> groundHeight;
};

/// A ribbon that follows its node, narrowing and fading towards its end.
class Trail : public Drawable {
 public:
  Trail(float width, float seconds, Color color = kWhite);

  void Clear() { m_Points.clear(); }
  void Submit(DrawList& list) const override;
  void PaintFlat(Painter& painter, const CameraView& view) const override;

  /// In world units.
  float width;
  float seconds;
  /// While false, what is there fades out and nothing is added.
  bool emitting = true;
  bool additive = false;

 private:
  struct Point {
    Vec3 position;
    double time;
  };

  void OnDisable() override;
  void OnLateUpdate() override;

  /// The newest first.
  std::deque<Point> m_Points;
};

}  // namespace engine
