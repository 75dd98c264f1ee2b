/*
 * Keeps one source for each mesh name and builds its shape on first need. A `Mesh` points at its
 * entry in the map, which adding further names does not move.
 */
#include "engine/render/mesh.h"

#include <map>
#include <optional>

#include "engine/base/immortal.h"

namespace engine {

struct MeshSource {
  std::string name;
  std::function<Shape()> build;
  std::optional<Shape> shape;
  Bounds bounds;
};

namespace {

const MeshSource& Built(MeshSource* source) {
  static const MeshSource kEmpty{.shape = Shape()};
  if (!source) return kEmpty;
  // The optional marks what is built, so even an empty shape is built only once. The bounds are
  // filled in the same step.
  if (!source->shape) {
    source->shape = source->build();
    source->bounds = source->shape->LocalBounds();
  }
  return *source;
}

}  // namespace

Mesh::Mesh(std::string_view name, std::function<Shape()> build) {
  auto& sources = Immortal<std::map<std::string, MeshSource, std::less<>>>();
  auto found = sources.find(name);
  if (found == sources.end()) found = sources.emplace(name, MeshSource{std::string(name), std::move(build)}).first;
  m_Source = &found->second;
}

const std::string& Mesh::Name() const { return m_Source ? m_Source->name : Built(nullptr).name; }
const Shape& Mesh::Geometry() const { return *Built(m_Source).shape; }
const Bounds& Mesh::LocalBounds() const { return Built(m_Source).bounds; }

}  // namespace engine
