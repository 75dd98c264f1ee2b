#include "engine/render/raster/bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

Bitmap Bitmap::Drawn(int width, int height, const std::function<void(cairo_t*)>& draw) {
  Bitmap bitmap{width, height, std::vector<uint32_t>(static_cast<size_t>(width * height))};
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                                 CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* cairo = cairo_create(surface);
  draw(cairo);
  cairo_destroy(cairo);
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  return bitmap;
}

Bitmap Bitmap::Padded() const {
  Bitmap padded{width + 2, height + 2, std::vector<uint32_t>(static_cast<size_t>((width + 2) * (height + 2)))};
  uint32_t* out = padded.pixels.data();
  for (int y = -1; y <= height; ++y) {
    const uint32_t* row = pixels.data() + std::clamp(y, 0, height - 1) * width;
    *out++ = row[0];
    out = std::copy_n(row, width, out);
    *out++ = row[width - 1];
  }
  return padded;
}

std::string Bitmap::ToPng() const {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
  cairo_surface_t* surface = cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_RGB24, width, height, width * 4);
  std::string png;
  const auto append = [](void* target, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, append, &png);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return png;
}

}  // namespace engine
