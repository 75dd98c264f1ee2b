/*
 * Draws into, pads, shrinks and exports pixels that live in a plain vector. Cairo only borrows
 * that memory: drawing and PNG export wrap it in a short-lived surface and drop the surface before
 * they return. Padding and halving work on the integers themselves and return new bitmaps, leaving
 * their source as it was.
 */
#include "engine/render/raster/bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

Bitmap Bitmap::Drawn(int width, int height, const std::function<void(cairo_t*)>& draw) {
  // The vector starts as zeros, which is transparent black. Rows follow each other without a gap,
  // so the stride is four bytes a pixel.
  Bitmap bitmap{width, height, std::vector<uint32_t>(static_cast<size_t>(width * height))};
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                                 CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* cairo = cairo_create(surface);
  draw(cairo);
  cairo_destroy(cairo);
  // Finishing writes out pending drawing and ends Cairo's use of the vector, so it must come
  // before the bitmap is handed on.
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  return bitmap;
}

Bitmap Bitmap::Padded() const {
  Bitmap padded{width + 2, height + 2, std::vector<uint32_t>(static_cast<size_t>((width + 2) * (height + 2)))};
  uint32_t* out = padded.pixels.data();
  for (int y = -1; y <= height; ++y) {
    // Rows -1 and `height` read the first and last real row, so corners repeat too. A 2 x 1 bitmap
    // "a b" becomes three rows of "a a b b". At least one pixel is needed.
    const uint32_t* row = pixels.data() + std::clamp(y, 0, height - 1) * width;
    *out++ = row[0];
    out = std::copy_n(row, width, out);
    *out++ = row[width - 1];
  }
  return padded;
}

Bitmap Bitmap::Halved() const {
  // Each pixel of the smaller side covers `from / to` pixels of the larger: two, or a little more when `from` is odd,
  // so that no row or column is dropped.
  struct Tap {
    int pixel;
    float weight;
  };
  // For each target pixel, the source pixels under it and their shares, which add up to 1. From 5
  // to 2 the span is 2.5: the first target takes pixels 0 and 1 at 0.4 each and pixel 2 at 0.2,
  // and the second takes the other half of pixel 2.
  const auto taps = [](int from, int to) {
    std::vector<std::vector<Tap>> all(static_cast<size_t>(to));
    const float span = float(from) / float(to);
    for (int i = 0; i < to; ++i) {
      const float begin = float(i) * span, end = begin + span;
      for (int pixel = int(begin); pixel < from && float(pixel) < end; ++pixel) {
        const float covered = std::min(end, float(pixel + 1)) - std::max(begin, float(pixel));
        if (covered > 0) all[static_cast<size_t>(i)].push_back({pixel, covered / span});
      }
    }
    return all;
  };
  Bitmap halved{std::max(width / 2, 1), std::max(height / 2, 1), {}};
  halved.pixels.resize(static_cast<size_t>(halved.width * halved.height));
  if (width % 2 == 0 && height % 2 == 0) {
    // Four pixels to one, two channels at a time: a channel's sum of four fits in the 16 bits given to it.
    constexpr uint32_t kEvenBytes = 0x00ff00ff, kHalfOfFour = 0x00020002;
    const auto mean = [](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
      // The largest sum is 4 * 255 + 2 = 1022, so no channel spills into the next. Adding 2 before
      // the shift rounds to nearest: 1, 2, 2 and 2 give 9 >> 2 = 2. The mask afterwards removes
      // bits that slid down from the channel above.
      const uint32_t low = (a & kEvenBytes) + (b & kEvenBytes) + (c & kEvenBytes) + (d & kEvenBytes) + kHalfOfFour;
      const uint32_t high =
          (a >> 8 & kEvenBytes) + (b >> 8 & kEvenBytes) + (c >> 8 & kEvenBytes) + (d >> 8 & kEvenBytes) + kHalfOfFour;
      return (low >> 2 & kEvenBytes) | (high >> 2 & kEvenBytes) << 8;
    };
    uint32_t* out = halved.pixels.data();
    for (int y = 0; y < halved.height; ++y) {
      const uint32_t* top = pixels.data() + static_cast<size_t>(2 * y * width);
      const uint32_t* bottom = top + width;
      for (int x = 0; x < halved.width; ++x)
        *out++ = mean(top[2 * x], top[2 * x + 1], bottom[2 * x], bottom[2 * x + 1]);
    }
    return halved;
  }
  // A side of 1 stays 1 and comes this way, as 1 is odd: its only tap has weight 1.
  const auto across = taps(width, halved.width), down = taps(height, halved.height);
  for (int y = 0; y < halved.height; ++y) {
    for (int x = 0; x < halved.width; ++x) {
      float sum[4] = {};
      for (const Tap& row : down[static_cast<size_t>(y)]) {
        for (const Tap& column : across[static_cast<size_t>(x)]) {
          const uint32_t pixel = At(column.pixel, row.pixel);
          for (int channel = 0; channel < 4; ++channel) {
            sum[channel] += float((pixel >> (8 * channel)) & 0xff) * row.weight * column.weight;
          }
        }
      }
      uint32_t mean = 0;
      for (int channel = 0; channel < 4; ++channel) {
        // The clamp keeps rounding errors in the float weights from pushing a channel into its
        // neighbour's bits.
        mean |= uint32_t(std::clamp(std::lround(sum[channel]), 0L, 255L)) << (8 * channel);
      }
      halved.pixels[static_cast<size_t>(y * halved.width + x)] = mean;
    }
  }
  return halved;
}

std::string Bitmap::ToPng() const {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
  // RGB24 ignores the top byte, so premultiplied colours are written as they are, as if over
  // black.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_RGB24, width, height, width * 4);
  std::string png;
  const auto append = [](void* target, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, append, &png);
  cairo_surface_destroy(surface);
  // The surface is destroyed first, so throwing does not leak it.
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return png;
}

}  // namespace engine
