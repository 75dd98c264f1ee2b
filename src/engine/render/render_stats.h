#pragma once

#include <cstddef>

namespace engine {

/// What drawing a frame took, the UI included.
struct RenderStats {
  size_t drawCalls = 0;
  size_t triangles = 0;
  /// Pictures and texts that had to be rasterised for it.
  size_t rasterized = 0;
  size_t atlasPages = 0;
};

}  // namespace engine
