// A node's pose and rectangle. World values are computed when asked for, and kept until something above changes.

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/node.h"

namespace engine {

// An equal value changes nothing, so rewriting the same pose every frame leaves the cached world
// poses valid.
template <class T>
void Node::Change(T& field, const T& value) {
  if (field == value) return;
  field = value;
  Invalidate();
}

void Node::Invalidate() {
  // Below a stale node everything is stale already.
  if (std::exchange(m_Stale, true)) return;
  for (const auto& child : m_Children) child->Invalidate();
}

void Node::Recompute() const {
  static const WorldPose kOrigin;
  // Asking the parent first refreshes every stale ancestor. So a fresh node never lies below a
  // stale one, which the early return in Invalidate() relies on.
  const WorldPose& parent = m_Parent ? m_Parent->World() : kOrigin;
  Mat4 local = glm::mat4_cast(m_Rotation);
  // Scaling the columns of the rotation applies the scale before the turn, along the node's own
  // axes.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= m_Scale[axis];
  local[3] = Vec4(LocalPosition(), 1);
  // The size ignores scale: a parent 800 wide, anchors 0 and 1 and a size delta of -40 give 760.
  m_World = {.matrix = parent.matrix * local,
             .rotation = parent.rotation * m_Rotation,
             .scale = parent.scale * m_Scale,
             .size = parent.size * (m_AnchorMax - m_AnchorMin) + m_SizeDelta};
  m_Stale = false;
}

// Where the anchored position is measured from, in the parent's space.
Vec2 Node::AnchorPoint() const {
  if (!m_Parent) return Vec2(0);
  // With a parent 800 wide, its pivot at 0.5 and both anchors at 1, this is 800 * (1 - 0.5) = 400,
  // the right edge. Between spread anchors the node's own pivot picks the point.
  return m_Parent->Size() * (glm::mix(m_AnchorMin, m_AnchorMax, m_Pivot) - m_Parent->m_Pivot);
}

Vec3 Node::LocalPosition() const { return m_Offset + Vec3(AnchorPoint(), 0); }
// Stored relative to the anchor point, so a later change of anchors or of the parent's size moves
// the node.
void Node::SetLocalPosition(Vec3 position) { Change(m_Offset, position - Vec3(AnchorPoint(), 0)); }
void Node::SetLocalRotation(Quat rotation) { Change(m_Rotation, rotation); }
void Node::SetLocalScale(Vec3 scale) { Change(m_Scale, scale); }
void Node::SetAnchoredPosition(Vec2 position) { Change(m_Offset, Vec3(position, m_Offset.z)); }
void Node::SetSizeDelta(Vec2 sizeDelta) { Change(m_SizeDelta, sizeDelta); }

void Node::SetPosition(Vec3 position) { SetLocalPosition(m_Parent ? m_Parent->ToLocal(position) : position); }

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(glm::normalize(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation));
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = m_Parent ? m_Parent->ToLocal(worldPoint) : worldPoint;
  // Undoes Recompute() in reverse order: position, rotation, then scale. Going down node by node
  // needs no matrix inverse, which would not exist for a zero scale.
  Vec3 point = glm::conjugate(m_Rotation) * (inParent - LocalPosition());
  for (int axis = 0; axis < 3; ++axis) point[axis] = m_Scale[axis] == 0 ? 0 : point[axis] / m_Scale[axis];
  return point;
}

Rect Node::WorldRect() const {
  const Rect local = LocalRect();
  const Vec2 first = ToWorld(Vec3(local.min, 0));
  Rect around{first, first};
  // Once the node is turned, any corner can be the outermost, so all four count.
  for (const Vec2 corner : {Vec2(local.min.x, local.max.y), local.max, Vec2(local.max.x, local.min.y)}) {
    const Vec2 point = ToWorld(Vec3(corner, 0));
    around = {glm::min(around.min, point), glm::max(around.max, point)};
  }
  return around;
}

Node& Node::At(Vec2 anchoredPosition) {
  SetAnchoredPosition(anchoredPosition);
  return *this;
}

Node& Node::At(Vec3 localPosition) {
  SetLocalPosition(localPosition);
  return *this;
}

Node& Node::Turned(float x, float y, float z) {
  SetLocalEuler({x, y, z});
  return *this;
}

Node& Node::Scaled(Vec3 scale) {
  SetLocalScale(scale);
  return *this;
}

Node& Node::Sized(Vec2 sizeDelta) {
  SetSizeDelta(sizeDelta);
  return *this;
}

Node& Node::Anchored(Vec2 min, Vec2 max) {
  Change(m_AnchorMin, min);
  Change(m_AnchorMax, max);
  return *this;
}

Node& Node::Pivoted(Vec2 pivot) {
  Change(m_Pivot, pivot);
  return *this;
}

Node& Node::Stretched(float left, float top, float right, float bottom) {
  return StretchedX(left, right).StretchedY(top, bottom);
}

Node& Node::StretchedX(float left, float right) {
  Stretch(0, left, right);
  return *this;
}

Node& Node::StretchedY(float top, float bottom) {
  Stretch(1, bottom, top);
  return *this;
}

// Margins of 10 and 30 with a pivot of 0.5 give a size delta of -40 and an offset of 10 - 20 =
// -10. The offset uses the present pivot, so set the pivot before stretching.
void Node::Stretch(int axis, float low, float high) {
  m_AnchorMin[axis] = 0;
  m_AnchorMax[axis] = 1;
  m_SizeDelta[axis] = -(low + high);
  m_Offset[axis] = low + m_SizeDelta[axis] * m_Pivot[axis];
  Invalidate();
}

}  // namespace engine
