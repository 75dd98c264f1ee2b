#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/gl/mesh_renderer.h"
#include "engine/render/gl/quad_batch.h"

namespace engine {

/// Draws whole frames: the cameras' pictures, the main camera's world with multisampling, and the canvases over it. On
/// a software rasteriser only a still picture is multisampled, so that the game keeps its pace.
/// A frame is first laid out, which paints everything into lists without GL drawing and sums it up in a digest, and
/// then drawn; a frame whose digest is that of the frame drawn last would draw the same picture, and need not be.
/// It needs a current GL context for as long as it lives.
class Renderer {
 public:
  /// `Exact` rasterises everything at the size that it has in this frame, for a still picture.
  enum class Quality { Moving, Exact };

  /// The current frame at the display's size, good until the next call.
  const gl::Surface& Draw(Quality quality = Quality::Moving);
  /// The current frame, unless it would look as the one that this renderer drew last: then nothing is drawn, and the
  /// answer is empty.
  const gl::Surface* DrawIfChanged();
  const RenderStats& Stats() const { return m_Stats; }
  /// Readies one more of the programs and variants that a software GL compiles on the first draw that needs each,
  /// through the surfaces of the frame drawn last, whose picture stays as it is; call it between frames, a piece at a
  /// time, where a long call goes unfelt. False once everything is ready, or before the first frame.
  bool Warm();

 private:
  using Step = std::function<void()>;

  /// Paints the frame into steps, which `Replay` draws, and answers its digest.
  std::uint64_t LayOut(Quality quality);
  const gl::Surface& Replay();
  void LayOutWorld(const Camera& camera, gl::Surface& surface, int samples);
  void LayOutBackground(const Camera& camera);
  void LayOutFlats(const DrawList& list, FlatLayer layer);
  /// The quads painted since the last call, drawn as the next step.
  void Flush();
  int WorldSamples(Quality quality) const;

  RenderStats m_Stats;
  RasterCache m_Rasters{m_Stats};
  QuadBatch m_Quads{m_Rasters, m_Stats};
  MeshRenderer m_Meshes{m_Rasters, m_Stats};
  std::optional<gl::Surface> m_Frame;
  std::vector<std::unique_ptr<DrawList>> m_Lists;
  std::vector<Step> m_Steps;
  std::uint64_t m_Digest = 0;
  std::uint64_t m_PacketDigest = 0;
  std::optional<std::uint64_t> m_Drawn;
  int m_Warmed = 0;
  // Made as an atlas makes its pages and its repeating pictures, for the quads that warming draws.
  struct WarmingTextures {
    WarmingTextures();

    gl::Texture page;
    Atlas atlas;
    GLuint repeating;
  };
  std::optional<WarmingTextures> m_WarmingTextures;
};

}  // namespace engine
