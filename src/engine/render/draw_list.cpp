/*
 * Gathers what one camera sees and packs it into batches of instances. The constructor calls
 * Submit on the running drawables, which call back into AddMesh or AddFlat. Add groups meshes by
 * pass, mesh and picture, and Sort flattens the groups into one instance array with a range for
 * each batch. Sort empties the groups, so it has to come last.
 */
#include "engine/render/draw_list.h"

#include <glm/matrix.hpp>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kInvisible = 0.004f;
constexpr float kUnlit = -1;

}  // namespace

Bounds TransformedBounds(const Bounds& bounds, const Mat4& matrix) {
  const Vec3 size = bounds.Size();
  // The absolute value of each axis column gives that edge's share of the extent. A 2 by 1 by 1
  // box turned 45 degrees about y is 2 * 0.71 + 1 * 0.71 = 2.12 wide.
  return Bounds::Around(matrix * Vec4(bounds.Center(), 1),
                        glm::abs(matrix[0]) * size.x + glm::abs(matrix[1]) * size.y + glm::abs(matrix[2]) * size.z);
}

CameraView::CameraView(const Camera& camera)
    : viewProjection(camera.ViewProjection()),
      position(camera.node.Position()),
      right(camera.node.Right()),
      up(camera.node.Up()),
      forward(camera.node.Forward()) {
  const Mat4 rows = glm::transpose(viewProjection);
  // In clip space a point is between the sides while -w <= x <= w, and likewise for y, so each
  // plane is a sum or difference of two rows. They stay unnormalised, as Sees needs just the sign.
  // The near and far distances take no part.
  sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
}

bool CameraView::Sees(const Bounds& bounds) const {
  return std::ranges::all_of(sides, [&](Vec4 side) {
    // Tests the box corner farthest along the inward normal, so a box is dropped only when it is
    // wholly behind one side.
    return glm::dot(side, Vec4(bounds.Center(), 1)) + glm::dot(glm::abs(Vec3(side)), bounds.Size()) / 2 >= 0;
  });
}

Mat4 CameraView::Facing(Vec3 center, Vec2 scale) const {
  return {Vec4(right * scale.x, 0), Vec4(up * scale.y, 0), Vec4(forward, 0), Vec4(center, 1)};
}

DrawList::DrawList(const Camera& camera) : m_View(camera) {
  const Lighting& lighting = camera.lighting;
  // Set before the Submit calls, since AddMesh culls against it.
  if (lighting.shadowRadius > 0) m_ShadowArea = Bounds::Around(lighting.shadowCenter, Vec3(2 * lighting.shadowRadius));
  for (const Drawable* drawable : Drawable::Running()) {
    const bool seen = (camera.layers >> drawable->node.Layer() & 1) != 0 && drawable->Alpha() > kInvisible;
    if (seen) Guarded("drawing", [&] { drawable->Submit(*this); });
  }
  Sort();
}

void DrawList::AddMesh(Mesh mesh, const Material& material, const Mat4& matrix, Color tint) {
  if (!mesh) return;
  const Bounds bounds = TransformedBounds(mesh.LocalBounds(), matrix);
  if (bounds.min == bounds.max || bounds.min.y >= material.clipAbove) return;
  if (!m_View.Sees(bounds) && !(m_ShadowArea && m_ShadowArea->Intersects(bounds))) return;

  const Mat4 rows = glm::transpose(matrix);
  const Color color = material.color;
  Item item{m_View.DistanceAhead(bounds.Center()),
            {.rows = {rows[0], rows[1], rows[2]},
             .surface = {color.r, color.g, color.b, material.unlit ? kUnlit : material.gloss},
             .tint = tint.WithAlpha(tint.a * color.a),
             .rim = material.rimColor,
             .extras = {material.rimMin, material.rimMax, material.clipAbove, material.additive ? 1 : 0}}};
  const bool blended = item.instance.tint.a < 1 || material.transparent || material.additive;
  // Blended wins over Cut: a tint alpha of 0.5 sends even a mesh that crosses the clipping height
  // there.
  const Pass pass = blended ? Pass::Blended : bounds.max.y > material.clipAbove ? Pass::Cut : Pass::Solid;
  if (item.instance.tint.a > kInvisible) Add(pass, mesh, material.picture, item);

  if (material.outline > 0 && material.outlineColor.a > kInvisible) {
    item.instance.tint = material.outlineColor * tint;
    // Overwrites the additive flag, so it must follow the Add above. Without a picture, outlines
    // of one mesh share a batch whatever their materials show.
    item.instance.extras.w = material.outline;
    Add(Pass::Outline, mesh, {}, item);
  }
}

void DrawList::AddFlat(const Drawable& drawable, Vec3 position, FlatLayer layer) {
  m_Flats.push_back({&drawable, layer, m_View.DistanceAhead(position)});
}

void DrawList::Add(Pass pass, Mesh mesh, Picture picture, const Item& item) {
  auto group = std::ranges::find_if(m_Groups, [&](const Group& candidate) {
    return candidate.batch.mesh == mesh && candidate.batch.pass == pass && candidate.batch.picture == picture;
  });
  if (group == m_Groups.end()) group = m_Groups.insert(group, Group{.batch = {pass, mesh, picture}});
  group->items.push_back(item);
}

void DrawList::Sort() {
  // Solid things go from near to far, so that hidden pixels are never shaded; blended ones must go the other way.
  const auto rank = [](const Group& group, const Item& item) {
    return group.batch.pass == Pass::Blended ? -item.distance : item.distance;
  };
  for (Group& group : m_Groups) {
    // Runs before the groups are sorted, because their first item ranks them. Distances 3 and 8
    // keep that order when solid, but rank as -3 and -8 when blended and come out as 8, 3.
    std::ranges::stable_sort(group.items, {}, [&](const Item& item) { return rank(group, item); });
  }
  std::ranges::stable_sort(
      m_Groups, {}, [&](const Group& group) { return std::pair(group.batch.pass, rank(group, group.items[0])); });
  for (const Group& group : m_Groups) {
    Batch& batch = m_Batches.emplace_back(group.batch);
    batch.first = m_Instances.size();
    batch.count = group.items.size();
    for (const Item& item : group.items) m_Instances.push_back(item.instance);
  }
  m_Groups.clear();
  std::ranges::stable_sort(m_Flats, {}, [](const Flat& flat) { return std::pair(flat.layer, -flat.distance); });
}

}  // namespace engine
