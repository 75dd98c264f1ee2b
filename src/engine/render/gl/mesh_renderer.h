#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/raster_cache.h"

namespace engine {

/// Draws the meshes of a draw list, one call to a batch.
class MeshRenderer {
 public:
  MeshRenderer(RasterCache& rasters, RenderStats& stats) : m_Rasters(rasters), m_Stats(stats) {}

  /// Takes the list that the calls below draw, and draws its shadow map, which leaves another framebuffer bound.
  void Prepare(const DrawList& list, const Lighting& lighting);
  void DrawSolids();
  void DrawOutlines();
  void DrawBlended();
  /// How many kinds of batch the calls above draw: each pass's, with a picture and without.
  static constexpr int kWarmingPieces = 8;
  /// Draws a batch of one of those kinds with a triangle of no area, into the surface that is bound and with the depth
  /// test as it stands: a software GL compiles a program and its variant for each state on first use, which then
  /// costs no frame that needs it. `repeating` is a texture as the repeating pictures have. It leaves every pixel as
  /// it was.
  void Warm(int piece, GLuint repeating);

 private:
  struct Geometry {
    /// Its instances come from the start of `instances`.
    Geometry(const Shape& shape, GLuint instances);

    gl::VertexArray layout;
    gl::Buffer vertices, hullNormals, indices;
  };
  struct ShadowMap {
    ShadowMap();

    gl::Texture depth;
    gl::Framebuffer framebuffer;
  };

  void DrawShadowMap();
  // The state of each pass, which its drawing and its warming share.
  static void BeginSolids();
  static void BeginCuts();
  static void BeginOutlineMasks();
  static void BeginOutlineLines();
  static void EndOutlines();
  static void BeginBlended();
  const gl::Program& Use(const std::string& defines);
  void DrawLit(DrawList::Pass pass, const std::string& defines);
  void DrawPass(DrawList::Pass pass);
  void Draw(const DrawList::Batch& batch, std::span<const DrawList::Instance> instances);

  RasterCache& m_Rasters;
  RenderStats& m_Stats;
  std::map<std::string, gl::Program> m_Programs;
  std::map<const MeshSource*, Geometry> m_Geometries;
  std::unique_ptr<ShadowMap> m_ShadowMap;
  gl::Buffer m_Instances;

  const DrawList* m_List = nullptr;
  Lighting m_Lighting;
  Mat4 m_ToShadowMap{1};
};

}  // namespace engine
