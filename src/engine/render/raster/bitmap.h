#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using cairo_t = struct _cairo;

namespace engine {

/// Pixels in memory, top row first, each a premultiplied 0xAARRGGBB.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  /// A transparent bitmap that `draw` has drawn on.
  static Bitmap Drawn(int width, int height, const std::function<void(cairo_t*)>& draw);

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
  /// With its edge pixels repeated once all round, so that filtering in an atlas never reads a neighbour.
  Bitmap Padded() const;
  /// The next smaller level of a picture that is drawn smaller than it is: half as wide and high, rounded down and at
  /// least 1, each pixel the mean of the pixels that it covers.
  Bitmap Halved() const;
  /// The bytes of a PNG file, without the alpha.
  std::string ToPng() const;
};

}  // namespace engine
