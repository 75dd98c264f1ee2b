/*
 * Places, colours and joins triangle shapes by working on copies of their vertices. Turning,
 * scaling and standing up go through `Transformed`, which keeps normals and winding right, and the
 * colour methods keep a vertex's own colour and its share of the material's in step. `operator+=`
 * joins shapes by shifting indices, and the repeating methods are built on it.
 */
#include "engine/render/shape.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>
#include <utility>

namespace engine {
namespace {

// Takes the shape by value, so the caller's own stays as it is.
template <class Change>
Shape WithEachVertex(Shape shape, Change change) {
  for (Shape::Vertex& vertex : shape.vertices) change(vertex);
  return shape;
}

// Also hands over how high each vertex lies in the shape, from 0 to 1.
template <class Change>
Shape WithEachVertexByHeight(const Shape& shape, Change change) {
  const Bounds bounds = shape.LocalBounds();
  const float bottom = bounds.min.y, height = bounds.Size().y;
  // A flat shape has no height to divide by, and counts as all top.
  return WithEachVertex(
      shape, [&](Shape::Vertex& vertex) { change(vertex, height > 0 ? (vertex.position.y - bottom) / height : 1); });
}

}  // namespace

Shape Shape::Transformed(const Mat4& matrix) const {
  const glm::mat3 linear(matrix);
  // The cofactors are the inverse transpose times the determinant, so a mirroring matrix flips
  // them. Scaling by (-1, 1, 1) gives the diagonal (1, -1, -1), which would turn an upward normal
  // down; negating it first sets that right.
  const bool mirrors = glm::determinant(linear) < 0;
  // The cofactors turn normals as the inverse transpose does, and exist for a flattening matrix too.
  const glm::mat3 cofactors(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                            glm::cross(linear[0], linear[1]));
  Shape result = WithEachVertex(*this, [&](Vertex& vertex) {
    vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
    const Vec3 normal = cofactors * (mirrors ? -vertex.normal : vertex.normal);
    // A matrix that flattens to a line or a point leaves no normal, and the old one stays rather
    // than dividing by 0.
    if (glm::length(normal) > 0) vertex.normal = glm::normalize(normal);
  });
  // Mirroring turns each triangle's front to the back; swapping two corners turns it round again.
  if (mirrors) {
    for (size_t i = 0; i < result.indices.size(); i += 3) std::swap(result.indices[i], result.indices[i + 1]);
  }
  return result;
}

Shape Shape::At(Vec3 offset) const {
  return WithEachVertex(*this, [&](Vertex& vertex) { vertex.position += offset; });
}

Shape Shape::Turned(float x, float y, float z) const { return Transformed(glm::mat4_cast(FromEuler({x, y, z}))); }

Shape Shape::Scaled(Vec3 factors) const {
  return Transformed(Mat4(glm::mat3(factors.x, 0, 0, 0, factors.y, 0, 0, 0, factors.z)));
}

// glm takes columns: y goes to -z and z to y. The determinant is 1, so this is a turn and not a
// mirroring.
Shape Shape::Upright() const { return Transformed(Mat4(glm::mat3(1, 0, 0, 0, 0, -1, 0, 1, 0))); }

Shape Shape::Repeated(int count, Vec3 step) const {
  Shape result;
  for (int i = 0; i < count; ++i) result += At(step * static_cast<float>(i));
  return result;
}

Shape Shape::Around(int count) const {
  Shape result;
  for (int i = 0; i < count; ++i) result += Turned(0, 360.0f * static_cast<float>(i) / static_cast<float>(count), 0);
  return result;
}

Shape Shape::WithoutUnderside() const {
  constexpr float kStraightDown = -0.99f;
  // All vertices are kept, so that the remaining indices still fit.
  Shape result{vertices, {}};
  for (auto first = indices.begin(); first != indices.end(); first += 3) {
    // Within about 8 degrees of straight down, at all three corners; a bevel that only begins
    // there stays.
    const bool hidden = std::all_of(first, first + 3, [&](uint32_t i) { return vertices[i].normal.y < kStraightDown; });
    if (!hidden) result.indices.insert(result.indices.end(), first, first + 3);
  }
  return result;
}

Shape Shape::Colored(Color color) const { return Colored(color, color); }

Shape Shape::Colored(Color bottom, Color top) const {
  return WithEachVertexByHeight(*this, [&](Vertex& vertex, float height) {
    vertex.color = glm::mix(Vec3(bottom.r, bottom.g, bottom.b), Vec3(top.r, top.g, top.b), height);
    // With no share left, the material's colour no longer shows.
    vertex.materialShare = 0;
  });
}

Shape Shape::Shaded(float bottom, float top) const {
  return WithEachVertexByHeight(*this, [&](Vertex& vertex, float height) {
    const float brightness = glm::mix(bottom, top, height);
    // Both parts of the colour are scaled, so the sum darkens alike whether it comes from the
    // vertex or the material.
    vertex.color *= brightness;
    vertex.materialShare *= brightness;
  });
}

Shape Shape::Lightened(float share) const {
  return WithEachVertex(*this, [&](Vertex& vertex) {
    // Mixing the sum of both parts with white comes to this: at 0.25, the own colour moves a
    // quarter of the way to 1 and the material's share falls to 0.75 of itself.
    vertex.color = glm::mix(vertex.color, Vec3(1), share);
    vertex.materialShare *= 1 - share;
  });
}

Shape Shape::MappedFromAbove(Vec2 tileSize) const {
  // The origin gets the middle of a tile, 0.5; with tiles of 2, x = 1 lies at its edge, 1.
  return WithEachVertex(
      *this, [&](Vertex& vertex) { vertex.uv = Vec2(vertex.position.x, -vertex.position.z) / tileSize + 0.5f; });
}

Shape Shape::Tiled(Vec2 repeats) const {
  return WithEachVertex(*this, [&](Vertex& vertex) { vertex.uv *= repeats; });
}

Shape& Shape::operator+=(const Shape& other) {
  // Inserting a vector's own elements into itself is not allowed, so a copy is added.
  if (&other == this) return *this += Shape(other);
  // Taken before the vertices grow: onto 24 vertices, the other shape's index 3 becomes 27.
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const uint32_t index : other.indices) indices.push_back(first + index);
  return *this;
}

Bounds Shape::LocalBounds() const {
  if (vertices.empty()) return {};
  // Starts from a vertex and not from the origin, which may lie outside the shape.
  Bounds bounds{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

}  // namespace engine
