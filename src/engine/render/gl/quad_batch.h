#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/gl/raster_cache.h"

namespace engine {

/// Collects flat polygons, for the screen or for the world, and draws them in order in as few calls as it can.
class QuadBatch {
 public:
  struct Vertex {
    static constexpr float kNoStroke = 1e5f;

    Vec3 position{0};
    /// z is 1 where the texture applies, and 0 for a plain colour.
    Vec3 uv{0};
    /// Premultiplied.
    Color color;
    /// The point from the middle of a rounded box, and half that box's size less its radius. The defaults lie inside.
    Vec4 box{0, 0, 2, 2};
    /// The box's radius, stroke and softness, and how grey the colour turns.
    Vec4 edge{0, kNoStroke, 1, 0};
  };

  /// `Full` draws anything. The others cost a draw call but save work on every pixel, which pays for a large area.
  enum class Shading { Full, Plain, Picture };

  QuadBatch(RasterCache& rasters, RenderStats& stats);

  /// Positions are pixels from now on.
  void BeginScreen(Vec2 size);
  /// Positions are world points from now on.
  void BeginWorld(const Mat4& viewProjection, Vec2 size);
  /// A convex polygon; `texture` is 0 for a plain colour.
  void Add(std::span<const Vertex> polygon, GLuint texture, Shading shading = Shading::Full);

  struct Run {
    GLuint texture;
    Shading shading;
    size_t indexCount;
  };
  /// What has been added since the last Take, to be drawn later.
  struct Packet {
    Mat4 projection{1};
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Run> runs;
  };
  Packet Take();
  /// Draws a packet, with the depth test as it stands.
  void Draw(const Packet& packet);
  /// Draws a triangle of no area with this shading and texture, into the surface that is bound and with the depth test
  /// as it stands: a software GL compiles a variant of a program for each kind of texture and state on first use,
  /// which then costs no frame that needs it. It leaves every pixel as it was.
  void Warm(GLuint texture, Shading shading);

  bool InWorld() const { return m_InWorld; }
  /// How many pixels a unit of the transform's x-y plane covers at its origin, along the longer axis.
  float PixelsPerUnit(const Mat4& transform) const;
  RasterCache& Rasters() const { return m_Rasters; }

  /// The screen's rectangle, and then the painter's clips, each within the one before.
  std::vector<Rect> clips;

 private:
  RasterCache& m_Rasters;
  RenderStats& m_Stats;
  std::array<std::optional<gl::Program>, 3> m_Programs;
  gl::VertexArray m_Layout;
  gl::Buffer m_VertexBuffer, m_IndexBuffer;
  Mat4 m_Projection{1};
  bool m_InWorld = false;
  std::vector<Vertex> m_Vertices;
  std::vector<uint32_t> m_Indices;
  std::vector<Run> m_Runs;
};

}  // namespace engine
