/*
 * Looks up a texture by key and pixel size, and rasterises one only when no kept raster will do.
 * While a size still changes, `Get` stretches a near raster or makes one at the resting size.
 * `Use` and `Keep` mark rasters with the frame number that `BeginFrame` advances, and
 * `ForgetOlderThan` clears the atlas by those marks. Camera surfaces live in a map of their own,
 * by picture source.
 */
#include "engine/render/gl/raster_cache.h"

#include "engine/frame.h"
#include "engine/render/raster/cache_key.h"
#include "engine/render/raster/picture_source.h"

namespace engine {
namespace {

constexpr std::int64_t kFramesToSettle = 3;
// And for this long in the game's time, which a launch's frames, slow while it rasterises or fast once it finds its
// pictures kept, do not change: a picture waiting for its tween's delay settles in every launch or in none.
constexpr double kSecondsToSettle = 0.1;
constexpr std::int64_t kFramesBetweenSweeps = 240;
// A sweep comes every 240 frames, so an unused raster goes 3601 to 3840 frames after its last use.
constexpr std::int64_t kFramesKept = 3600;
// In pixels. Turning something changes its size by rounding alone.
constexpr float kSameSize = 0.005f;
// A raster is not shown larger than this while its size changes.
constexpr float kMostStretch = 1.35f;

// The larger ratio counts: 100x50 shown at 120x70 gives 1.2 and 1.4, so 1.4. Above 1 the raster is
// enlarged.
float Stretch(gl::Pixels raster, gl::Pixels shown) {
  const Vec2 ratio = Vec2(shown) / Vec2(raster);
  return std::max(ratio.x, ratio.y);
}

}  // namespace

void RasterCache::BeginFrame(bool exact) {
  // This must precede the increment below: `m_Frame` is still the frame just ended, and after it
  // every surface would look unused.
  std::erase_if(m_CameraSurfaces, [&](const auto& entry) { return entry.second.lastUsed < m_Frame; });
  m_Exact = exact;
  if (++m_Frame % kFramesBetweenSweeps == 0) ForgetOlderThan(kFramesKept);
  m_Stats.atlasPages = m_Atlas.PageCount();
}

TextureRegion RasterCache::Get(const std::string& key, RasterSize size, const Rasterize& rasterize) {
  Subject& subject = m_Subjects[key];
  gl::Pixels pixels = ToPixels(size.shown);
  Raster* nearest = nullptr;
  for (Raster& raster : subject.rasters) {
    if (raster.place.region.size == pixels) return Use(raster);
    const float stretch = Stretch(raster.place.region.size, pixels);
    if (stretch > kMostStretch) continue;
    if (!nearest || std::abs(stretch - 1) < std::abs(Stretch(nearest->place.region.size, pixels) - 1))
      nearest = &raster;
  }
  // `HoldsStill` comes last because it records a request, which only sizes that may wait should
  // leave.
  if (!m_Exact && size.atRest != Vec2(0) && !HoldsStill(subject, size.shown)) {
    if (nearest) return Use(*nearest);
    // Shown at 130 and resting at 100, the stretch is 1.3, so 100 is rasterised; shown at 140 it
    // would be 1.4, so 140 is.
    if (Stretch(ToPixels(size.atRest), pixels) <= kMostStretch) pixels = ToPixels(size.atRest);
  }

  const Bitmap bitmap = rasterize(pixels.x, pixels.y);
  if (const auto place = m_Atlas.Add(bitmap, false)) return Keep(key, *place);
  // Rasters used in this frame or the last one stay. The sweep may erase this very subject, so
  // `subject` and `nearest` must not be used after it, and `Keep` looks the key up again.
  ForgetOlderThan(1);
  return Keep(key, m_Atlas.Add(bitmap, true).value());
}

TextureRegion RasterCache::Get(Picture picture, RasterSize size) {
  const PictureSource* source = picture.Source();
  if (source->kind == PictureSource::Kind::Missing) return {};
  if (source->kind == PictureSource::Kind::Camera) {
    const auto found = m_CameraSurfaces.find(source);
    if (found == m_CameraSurfaces.end()) return {};
    return {found->second.surface.TextureName(), {{0, 0}, {1, 1}}, found->second.surface.Size()};
  }
  return Get(CacheKey("", reinterpret_cast<std::uintptr_t>(source)), size,
             [&](int width, int height) { return source->Rasterize(width, height); });
}

TextureRegion RasterCache::GetRepeating(Picture picture, Vec2 pixels) {
  const gl::Pixels size = ToPixels(pixels);
  const std::string key = CacheKey("", reinterpret_cast<std::uintptr_t>(picture.Source()), size);
  if (Subject& subject = m_Subjects[key]; !subject.rasters.empty()) return Use(subject.rasters.front());
  return Keep(key, m_Atlas.AddRepeating(picture.Source()->Rasterize(size.x, size.y)));
}

// The first call fixes the surface's size, and later calls return the same surface while it lasts.
gl::Surface& RasterCache::SurfaceOf(Picture picture) {
  CameraSurface& entry = m_CameraSurfaces.try_emplace(picture.Source(), ToPixels(picture.NativeSize())).first->second;
  entry.lastUsed = m_Frame;
  return entry.surface;
}

gl::Pixels RasterCache::ToPixels(Vec2 size) const {
  return glm::clamp(glm::round(size), Vec2(1), Vec2(m_Atlas.LongestSide()));
}

// A size first asked for in frame 10 at 2.0 seconds holds still from frame 13, once 2.1 seconds
// are reached. A frame without the request starts the wait again. Sizes are compared with the
// first one, so a slow drift does not pass for rest.
bool RasterCache::HoldsStill(Subject& subject, Vec2 size) const {
  std::erase_if(subject.requests, [&](const Request& request) { return request.last < m_Frame - 1; });
  for (Request& request : subject.requests) {
    if (glm::distance(request.size, size) > kSameSize) continue;
    request.last = m_Frame;
    return m_Frame - request.first >= kFramesToSettle && Time::Now() - request.since >= kSecondsToSettle;
  }
  subject.requests.push_back({size, m_Frame, m_Frame, Time::Now()});
  return false;
}

TextureRegion RasterCache::Use(Raster& raster) const {
  raster.lastUsed = m_Frame;
  return raster.place.region;
}

TextureRegion RasterCache::Keep(const std::string& key, const Atlas::Place& place) {
  ++m_Stats.rasterized;
  m_Stats.atlasPages = m_Atlas.PageCount();
  m_Subjects[key].rasters.push_back({place, m_Frame});
  return place.region;
}

void RasterCache::ForgetOlderThan(std::int64_t frames) {
  for (auto& [key, subject] : m_Subjects) {
    std::erase_if(subject.rasters, [&](const Raster& raster) {
      const bool old = m_Frame - raster.lastUsed > frames;
      if (old) m_Atlas.Remove(raster.place);
      return old;
    });
  }
  std::erase_if(m_Subjects, [](const auto& entry) { return entry.second.rasters.empty(); });
}

}  // namespace engine
