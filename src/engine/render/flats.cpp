/*
 * Puts flat things on the draw list with a layer and a position, and paints them when PaintFlat is
 * called. Sprites, labels and shadows give the painter a transform from their plane to the world
 * and draw around its origin; a trail computes its ribs in world space instead.
 */
#include "engine/render/flats.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/frame.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Flat things that lie on a surface are raised this much, to win the depth test against it.
constexpr float kLift = 0.015f;
constexpr Color kShade = Color::Hex(0x2e1408, 0.3f);
// How far a shadow slides for each unit of height.
constexpr Vec3 kShadowSlant{0.16f, 0, -0.05f};

Rect Centered(Vec2 size) { return {-size / 2.0f, size / 2.0f}; }

// Plane x and y become the node's x and z, and the negated y axis keeps the handedness. The lift
// is along world up, however the node is tilted or scaled.
Mat4 LyingPlane(const Mat4& world) { return {world[0], world[2], -world[1], world[3] + Vec4(kUp * kLift, 0)}; }

}  // namespace

void Billboard::Submit(DrawList& list) const {
  list.AddFlat(*this, node.Position(), onTop ? FlatLayer::Overlay : FlatLayer::World);
}

Mat4 Billboard::PlaneToWorld(const CameraView& view) const {
  if (facing == Facing::Back) return node.WorldMatrix();
  if (facing == Facing::Up) return LyingPlane(node.WorldMatrix());
  return view.Facing(node.Position(), node.WorldScale());
}

void WorldSprite::PaintFlat(Painter& painter, const CameraView& view) const {
  painter.SetTransform(PlaneToWorld(view));
  painter.DrawPicture(picture, Centered(size), {.tint = Tint(), .additive = additive});
}

void WorldLabel::PaintFlat(Painter& painter, const CameraView& view) const {
  painter.SetTransform(PlaneToWorld(view));
  painter.DrawText(m_Text, style, Centered(box), {.tint = Tint()});
}

BlobShadow::BlobShadow(Vec2 size, float cornerRadius, float softness)
    : size(size), cornerRadius(cornerRadius), softness(softness) {
  SetTint(kShade);
}

void BlobShadow::Submit(DrawList& list) const { list.AddFlat(*this, node.Position(), FlatLayer::Ground); }

void BlobShadow::PaintFlat(Painter& painter, const CameraView&) const {
  Mat4 world = node.WorldMatrix();
  if (groundHeight) {
    // Needs the node's own height, so it runs before that is overwritten. At 2 above the ground
    // the patch slides by (0.32, 0, -0.1).
    world[3] += Vec4(kShadowSlant * (world[3].y - *groundHeight), 0);
    // Levels the two axes that LyingPlane spreads the patch along, so a tilted node still gives a
    // flat one.
    world[0].y = world[2].y = 0;
    world[3].y = *groundHeight;
  }
  painter.SetTransform(LyingPlane(world));
  painter.DrawRect(Centered(size), {.tint = Tint()}, {.radius = cornerRadius, .softness = softness});
}

Trail::Trail(float width, float seconds, Color color) : width(width), seconds(seconds) { SetTint(color); }

void Trail::OnDisable() {
  Drawable::OnDisable();
  // Without this, a trail enabled again elsewhere could draw a ribbon from its old place.
  Clear();
}

void Trail::OnLateUpdate() {
  while (!m_Points.empty() && Time::Now() - m_Points.back().time > seconds) m_Points.pop_back();
  // A node at rest adds no points, so its trail runs out.
  if (emitting && (m_Points.empty() || m_Points.front().position != node.Position())) {
    m_Points.push_front({node.Position(), Time::Now()});
  }
}

void Trail::Submit(DrawList& list) const {
  if (m_Points.size() >= 2) list.AddFlat(*this, m_Points.front().position, FlatLayer::World);
}

void Trail::PaintFlat(Painter& painter, const CameraView& view) const {
  std::vector<RibbonRib> ribs;
  for (size_t i = 0; i < m_Points.size(); ++i) {
    const Point& point = m_Points[i];
    // Spans both neighbours, or the one there is at an end.
    const Vec3 along = m_Points[std::min(i + 1, m_Points.size() - 1)].position - m_Points[i > 0 ? i - 1 : 0].position;
    // Falls from 1 to 0: with seconds = 2, a point 0.5 old has life 0.75 and a rib offset of 0.375
    // times the width.
    const float life = 1 - Clamp01(static_cast<float>(Time::Now() - point.time) / seconds);
    ribs.push_back({point.position, Normalized(glm::cross(along, view.forward)) * width * life / 2.0f, life});
  }
  painter.SetTransform(Mat4(1));
  painter.DrawRibbon(ribs, {.tint = Tint(), .additive = additive});
}

}  // namespace engine
