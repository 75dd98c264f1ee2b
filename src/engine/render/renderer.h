#pragma once

#include <optional>

#include "engine/render/gl/mesh_renderer.h"
#include "engine/render/gl/quad_batch.h"

namespace engine {

/// Draws whole frames: the cameras' pictures, the main camera's world with multisampling, and the canvases over it. On
/// a software rasteriser only a still picture is multisampled, so that the game keeps its pace.
/// It needs a current GL context for as long as it lives.
class Renderer {
 public:
  /// `Exact` rasterises everything at the size that it has in this frame, for a still picture.
  enum class Quality { Moving, Exact };

  /// The current frame at the display's size, good until the next call.
  const gl::Surface& Draw(Quality quality = Quality::Moving);
  const RenderStats& Stats() const { return m_Stats; }

 private:
  void DrawWorld(const Camera& camera, gl::Surface& surface, int samples);
  void DrawBackground(const Camera& camera);
  void DrawFlats(const DrawList& list, FlatLayer layer);

  RenderStats m_Stats;
  RasterCache m_Rasters{m_Stats};
  QuadBatch m_Quads{m_Rasters, m_Stats};
  MeshRenderer m_Meshes{m_Rasters, m_Stats};
  std::optional<gl::Surface> m_Frame;
};

}  // namespace engine
