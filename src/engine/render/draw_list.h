#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class Camera;
class Drawable;

/// The box along the world's axes around a transformed one.
Bounds TransformedBounds(const Bounds& bounds, const Mat4& matrix);

/// A camera's pose for one frame.
struct CameraView {
  explicit CameraView(const Camera& camera);

  float DistanceAhead(Vec3 point) const { return glm::dot(point - position, forward); }
  bool Sees(const Bounds& bounds) const;
  /// Maps x and y to the camera's right and up, around `center`.
  Mat4 Facing(Vec3 center, Vec2 scale) const;

  Mat4 viewProjection;
  Vec3 position, right, up, forward;
  /// The view's left, right, bottom and top, with their normals inward.
  std::array<Vec4, 4> sides;
};

/// When something flat is painted: on the ground before see-through meshes, among the rest after them, or last and
/// hidden by nothing.
enum class FlatLayer { Ground, World, Overlay };

/// What one camera sees in one frame, sorted into as few draw calls as it can be. It needs no GL.
class DrawList {
 public:
  /// In the order that they are drawn.
  enum class Pass { Solid, Cut, Outline, Blended };

  /// As the shader reads it.
  struct Instance {
    std::array<Vec4, 3> rows;
    /// The material's colour, and its gloss or, below 0, that it is unlit.
    Vec4 surface;
    Color tint;
    Color rim;
    /// The rim's start and end, the clipping height, and the outline's width or else whether it is additive.
    Vec4 extras;
  };

  struct Batch {
    Pass pass;
    Mesh mesh;
    Picture picture;
    size_t first = 0, count = 0;
  };

  struct Flat {
    const Drawable* drawable;
    FlatLayer layer;
    float distance;
  };

  /// Collects every running drawable.
  explicit DrawList(const Camera& camera);

  void AddMesh(Mesh mesh, const Material& material, const Mat4& matrix, Color tint);
  void AddFlat(const Drawable& drawable, Vec3 position, FlatLayer layer);

  const CameraView& View() const { return m_View; }
  const std::vector<Instance>& Instances() const { return m_Instances; }
  const std::vector<Batch>& Batches() const { return m_Batches; }
  /// By layer, then from far to near.
  const std::vector<Flat>& Flats() const { return m_Flats; }

 private:
  struct Item {
    float distance;
    Instance instance;
  };
  struct Group {
    Batch batch;
    std::vector<Item> items;
  };

  void Add(Pass pass, Mesh mesh, Picture picture, const Item& item);
  void Sort();

  CameraView m_View;
  /// Shadows fall into the view from outside it, so what lies in here is never culled.
  std::optional<Bounds> m_ShadowArea;
  std::vector<Group> m_Groups;
  std::vector<Instance> m_Instances;
  std::vector<Batch> m_Batches;
  std::vector<Flat> m_Flats;
};

}  // namespace engine
