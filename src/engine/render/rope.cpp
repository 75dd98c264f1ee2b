/*
 * Draws a rope as a row of beads along a parabola between two nodes, with its middle on a damped
 * spring. The late update keeps `m_Lag`, the middle's offset from rest, and `Submit` adds it to
 * the sag to bend the curve.
 */
#include "engine/render/rope.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/frame.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kStiffness = 160;
// Well under the critical 2 * sqrt(160) = 25.3, so the rope swings about twice a second before it
// settles.
constexpr float kDamping = 9;
// A long frame is cut to this, as a large step would make the spring overshoot further each time.
constexpr float kLongestStep = 1 / 30.0f;
// As shares of the rope's length.
constexpr float kMostLag = 0.15f;
// The rope is a row of slanted beads, which reads as twisted strands and is drawn by instancing. In radii.
constexpr float kBeadSpacing = 1.5f;
constexpr int kMostBeads = 48;

Mesh BeadMesh() {
  return Mesh("rope bead",
              [] { return Shape::Ellipsoid({0.85f, 0.95f, 1.75f}, 6).Shaded(0.7f, 1.05f).Turned(0, 32, 0); });
}

}  // namespace

void Rope::Tie(Handle<Node> from, Handle<Node> to) {
  m_From = std::move(from);
  m_To = std::move(to);
  // The jump from the old ends' middle to the new one must not count as a swing.
  m_HasMiddle = false;
}

void Rope::OnLateUpdate() {
  if (!m_From || !m_To) return;
  const Vec3 middle = (m_From->Position() + m_To->Position()) / 2.0f;
  // The ends have moved and the middle stays where it was, so the offset grows by the opposite of
  // the move.
  if (m_HasMiddle) m_Lag -= middle - m_LastMiddle;
  m_LastMiddle = middle;
  m_HasMiddle = true;

  const float step = std::min(Time::Delta(), kLongestStep);
  m_LagSpeed -= (m_Lag * kStiffness + m_LagSpeed * kDamping) * step;
  m_Lag += m_LagSpeed * step;
  const float limit = kMostLag * glm::distance(m_From->Position(), m_To->Position());
  if (glm::length(m_Lag) > limit) m_Lag = Normalized(m_Lag) * limit;
}

void Rope::Submit(DrawList& list) const {
  const float thickness = radius * node.WorldScale().x;
  if (!m_From || !m_To || thickness <= 0) return;
  const Vec3 from = m_From->Position(), to = m_To->Position();
  const float length = glm::distance(from, to);
  const Vec3 bulge = m_Lag - kUp * sag * length;
  // Compared as floats, so that a huge count is never cast to int. Ends that coincide give no
  // beads.
  const int beads = static_cast<int>(std::min<float>(std::ceil(length / (kBeadSpacing * thickness)), kMostBeads));
  const Mesh bead = BeadMesh();
  for (int i = 0; i < beads; ++i) {
    const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(beads);
    // 4t(1 - t) is 0 at both ends and 1 halfway; the heading below is the derivative of this
    // curve.
    const Vec3 position = Lerp(from, to, along) + bulge * 4.0f * along * (1 - along);
    const Vec3 heading = to - from + bulge * 4.0f * (1 - 2 * along);
    // Beads grow longer once their number is capped: at length 30 and thickness 0.15, 134 would be
    // needed, so 48 are stretched to 30 / 48 / 1.5 = 0.42.
    const float stretch = std::max(length / static_cast<float>(beads) / kBeadSpacing, thickness);
    const Mat4 pose = glm::translate(Mat4(1), position) * glm::mat4_cast(LookRotation(heading));
    list.AddMesh(bead, material, glm::scale(pose, {thickness, thickness, stretch}), Tint());
  }
}

}  // namespace engine
