#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/atlas.h"
#include "engine/render/picture.h"
#include "engine/render/render_stats.h"

namespace engine {

/// How large something is drawn, in pixels.
struct RasterSize {
  Vec2 shown;
  /// The size that it is expected to settle at. When it is 0, `shown` is rasterised without waiting for it to hold.
  Vec2 atRest{0};
};

/// The textures of everything that is drawn. It rasterises pictures and texts at the sizes that they are shown at, and
/// forgets those that have not been shown for a while. A region is good until the next `BeginFrame`.
class RasterCache {
 public:
  using Rasterize = std::function<Bitmap(int width, int height)>;

  explicit RasterCache(RenderStats& stats) : m_Stats(stats) {}

  /// In an `exact` frame nothing is stretched, however long that takes.
  void BeginFrame(bool exact);

  TextureRegion Get(const std::string& key, RasterSize size, const Rasterize& rasterize);
  /// Without a texture when the picture has nothing to show.
  TextureRegion Get(Picture picture, RasterSize size);
  /// A whole texture that repeats.
  TextureRegion GetRepeating(Picture picture, Vec2 pixels);

  /// What a camera draws its picture into. It lasts as long as it is asked for in every frame.
  gl::Surface& SurfaceOf(Picture picture);

 private:
  struct Raster {
    Atlas::Place place;
    std::int64_t lastUsed;
  };
  /// A size that has no raster yet.
  struct Request {
    Vec2 size;
    std::int64_t first, last;
    /// The game's time at the first.
    double since;
  };
  struct Subject {
    std::vector<Raster> rasters;
    std::vector<Request> requests;
  };
  struct CameraSurface {
    explicit CameraSurface(gl::Pixels size) : surface(size) {}

    gl::Surface surface;
    std::int64_t lastUsed = 0;
  };

  gl::Pixels ToPixels(Vec2 size) const;
  bool HoldsStill(Subject& subject, Vec2 size) const;
  TextureRegion Use(Raster& raster) const;
  TextureRegion Keep(const std::string& key, const Atlas::Place& place);
  void ForgetOlderThan(std::int64_t frames);

  RenderStats& m_Stats;
  Atlas m_Atlas;
  std::unordered_map<std::string, Subject> m_Subjects;
  std::map<const PictureSource*, CameraSurface> m_CameraSurfaces;
  std::int64_t m_Frame = 0;
  bool m_Exact = false;
};

}  // namespace engine
