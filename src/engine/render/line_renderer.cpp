#include "engine/render/line_renderer.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// A unit block along z, one to each segment.
Mesh SegmentMesh() {
  return Mesh("line segment", [] { return Shape::Box({1, 1, 1}); });
}

}  // namespace

void LineRenderer::Submit(DrawList& list) const {
  if (positions.size() < 2) return;
  const Mesh segment = SegmentMesh();
  const auto last = static_cast<float>(positions.size() - 1);
  for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
    const Vec3 from = positions[i], to = positions[i + 1];
    const float length = glm::distance(from, to);
    if (length <= 0) continue;
    const float width = Lerp(startWidth, endWidth, (static_cast<float>(i) + 0.5f) / last);
    // A little longer than the gap, so that the joints close.
    const Mat4 pose = glm::translate(Mat4(1), (from + to) / 2.0f) * glm::mat4_cast(LookRotation(to - from));
    list.AddMesh(segment, material, glm::scale(pose, {width, width, length + width}), Tint());
  }
}

}  // namespace engine
