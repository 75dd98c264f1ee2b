// Rasterises pictures for the game, which draws them from their pixels:  bake_pictures SCALE OUTPUT [INPUT]
//
// INPUT is a picture's document; without it, the built-in shapes go into the folder OUTPUT. Each is drawn at SCALE
// times the root element's width and height, and no side longer than kLongestSide.

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/host/files.h"
#include "engine/render/raster/baked_pictures.h"

namespace {

namespace fs = std::filesystem;

// In pixels; larger pictures are scaled down to it with their proportions kept.
constexpr double kLongestSide = 2048;

// Writes a header with the size in pixels, followed by the zlib-packed rows. Any failure comes
// back as false, so that the caller can release the surface and report it.
bool Write(cairo_surface_t* surface, const fs::path& output) {
  // Cairo may still hold back drawing, so it has to be flushed before the pixels are read
  // directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  // Cairo may pad its rows, so the stride can exceed four bytes a pixel. The copy closes the rows
  // up, and the packed data then has exactly width * height * 4 bytes before compression.
  const auto stride = std::size_t(cairo_image_surface_get_stride(surface)), rowBytes = std::size_t(width) * 4;
  std::vector<unsigned char> rows(rowBytes * std::size_t(height));
  for (int y = 0; y < height; ++y) {
    unsigned char* row = rows.data() + rowBytes * std::size_t(y);
    std::memcpy(row, cairo_image_surface_get_data(surface) + stride * std::size_t(y), rowBytes);
    // Changes the copied row in place before packing; the surface itself is left as drawn.
    engine::DifferRow(row, rowBytes);
  }
  // Starts as the worst-case size for the buffer; `compress2` then lowers it to the bytes really
  // used, and only those are appended.
  uLongf packedSize = compressBound(rows.size());
  std::vector<unsigned char> packed(packedSize);
  if (compress2(packed.data(), &packedSize, rows.data(), rows.size(), Z_BEST_COMPRESSION) != Z_OK) return false;
  engine::BakedPictureHeader header{.width = std::uint32_t(width), .height = std::uint32_t(height)};
  std::memcpy(header.magic, engine::BakedPictureHeader::kMagic, sizeof header.magic);
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  bytes.append(reinterpret_cast<const char*>(packed.data()), packedSize);
  try {
    engine::Files::Write(output, bytes);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// Draws one document and writes it, with `shown` as the name in error messages. The handle, the
// surface and any error belong to this function and are released on both ways out.
bool Bake(const std::string& document, const std::string& shown, double scale, const fs::path& output) {
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error);
  gdouble width = 0, height = 0;
  // A document without a fixed size, such as one in percentages, gives no pixels to scale, so it
  // is refused below.
  if (handle && !rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) width = height = 0;
  if (!handle || width <= 0 || height <= 0) {
    std::fprintf(stderr, "%s: %s\n", shown.c_str(), error ? error->message : "no width and height");
    if (handle) g_object_unref(handle);
    if (error) g_error_free(error);
    return false;
  }
  // A picture of 1000 by 500 at scale 3 would be 3000 wide; the scale drops to 2.048 and the
  // result is 2048 by 1024.
  scale = std::min(scale, kLongestSide / std::max(width, height));
  // A very thin side could round to 0, so each side keeps at least one pixel.
  const int pixelsX = std::max(1, int(std::lround(width * scale))),
            pixelsY = std::max(1, int(std::lround(height * scale)));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsX, pixelsY);
  cairo_t* cairo = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, double(pixelsX), double(pixelsY)};
  const bool drawn = rsvg_handle_render_document(handle, cairo, &viewport, &error);
  cairo_destroy(cairo);
  g_object_unref(handle);
  // A failed drawing is never written. Only the drawing fills in `error`, so without it the
  // message blames the writing.
  const bool written = drawn && Write(surface, output);
  cairo_surface_destroy(surface);
  if (!written) std::fprintf(stderr, "%s: %s\n", shown.c_str(), error ? error->message : "cannot be written");
  if (error) g_error_free(error);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s SCALE OUTPUT [INPUT]\n", argv[0]);
    return EXIT_FAILURE;
  }
  const double scale = std::atof(argv[1]);
  const fs::path output = argv[2];
  if (argc == 4) {
    const auto document = engine::Files::Read(argv[3]);
    if (!document) {
      std::fprintf(stderr, "%s: cannot be read\n", argv[3]);
      return EXIT_FAILURE;
    }
    return Bake(*document, argv[3], scale, output) ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  bool baked = true;
  // `Bake` stands before `&&`, so one failed shape does not stop the others, yet the exit code
  // still tells of it. Taking only the file name puts each picture directly into the output
  // folder.
  for (const auto& [name, body] : engine::kBuiltInShapes) {
    baked = Bake(engine::BuiltInShapeDocument(body), std::string(name), scale,
                 output / fs::path(engine::BakedPictureFile(name, int(scale))).filename()) &&
            baked;
  }
  return baked ? EXIT_SUCCESS : EXIT_FAILURE;
}
