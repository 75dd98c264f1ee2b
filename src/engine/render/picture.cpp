/*
 * Looks pictures up by name and draws them at a requested size. The first `Picture` of a name
 * describes it once in a shared map, as an emoji, a built-in shape or an SVG asset, and later ones
 * point at that entry. Drawing goes through `PictureSource`: SVG rasters are looked for in a
 * folder of kept files first, and only a miss loads the vector library, draws, and writes the
 * result back. `KeepRastersIn` has to run before any raster can be kept or found; until then each
 * one is drawn directly.
 */
#include "engine/render/picture.h"

#include <dlfcn.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/host/files.h"
#include "engine/render/raster/picture_source.h"
#include "engine/render/raster/text_block.h"

namespace engine {
namespace {

using Kind = PictureSource::Kind;

constexpr std::string_view kEmojiPrefix = "emoji:";
// An emoji's native size and also the size handed to `DrawEmoji`; `DrawDirectly` scales from it to
// the wanted extent, so the two must agree.
constexpr float kEmojiSize = 128;

// Bodies for the 64 by 64 root that `Describe` wraps around them, white so that a tint gives the
// colour. The glow needs the `svg` delimiter because its `url(#g)"` would end a plain raw string.
constexpr std::pair<std::string_view, std::string_view> kBuiltInShapes[] = {
    {"shape:disc", R"(<circle cx="32" cy="32" r="31"/>)"},
    {"shape:ring", R"(<circle cx="32" cy="32" r="28" fill="none" stroke="#fff" stroke-width="6"/>)"},
    {"shape:sparkle", R"(<path d="M32 1Q36 28 63 32Q36 36 32 63Q28 36 1 32Q28 28 32 1Z"/>)"},
    {"shape:star", R"(<path d="M32 7l8 16 18 3-13 13 3 18-16-9-16 9 3-18L6 26l18-3z" stroke="#fff" stroke-width="8"
                       stroke-linejoin="round"/>)"},
    {"shape:glow", R"svg(<radialGradient id="g"><stop stop-color="#fff"/>
                       <stop offset=".3" stop-color="#fff" stop-opacity=".7"/>
                       <stop offset=".65" stop-color="#fff" stop-opacity=".2"/>
                       <stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
                       <circle cx="32" cy="32" r="32" fill="url(#g)"/>)svg"},
};

// A map keeps its entries in place as others are added, so a `Picture` can hold a pointer to one.
// `std::less<>` lets a string_view be looked up without building a string.
auto& Sources() { return Immortal<std::map<std::string, PictureSource, std::less<>>>(); }

std::optional<std::string> ReadSvg(const PictureSource& source) {
  if (!source.content.empty()) return source.content;
  // A name with `..` could climb out of the pictures folder, so it counts as having no document.
  if (source.name.find("..") != std::string::npos) return std::nullopt;
  return Files::ReadAsset("pictures/" + source.name + ".svg");
}

// The value of one of the root element's attributes, ready to read numbers from.
std::istringstream RootAttribute(std::string_view svg, const std::string& name) {
  // Without an `<svg` the start is the end of the text, which leaves an empty root and no
  // attribute to find.
  const size_t start = std::min(svg.find("<svg"), svg.size());
  std::string root(svg.substr(start, svg.find('>', start) - start));
  // Attributes may stand on lines of their own and numbers may be parted by commas; as blanks,
  // both suit the search below and `>>`.
  std::ranges::replace_if(root, [](char c) { return c == '\n' || c == '\t' || c == ','; }, ' ');
  // The leading blank keeps `width` from matching inside `stroke-width`. The 3 added below skips
  // that blank, the equals sign and the opening quote, so ` width="64"` reads from `64"` and the
  // number ends at the quote.
  const size_t found = root.find(' ' + name + '=');
  return std::istringstream(found == std::string::npos ? ""
                                                       : root.substr(std::min(found + name.size() + 3, root.size())));
}

PictureSource Describe(std::string_view name) {
  PictureSource source;
  source.name = name;
  // The bare prefix names no emoji and is looked up as an ordinary picture.
  if (name.starts_with(kEmojiPrefix) && name != kEmojiPrefix) {
    source.kind = Kind::Emoji;
    source.content = name.substr(kEmojiPrefix.size());
    source.size = Vec2(kEmojiSize);
    return source;
  }
  for (const auto& [shape, body] : kBuiltInShapes) {
    if (shape != name) continue;
    // Nothing returns here: `ReadSvg` hands this content back, so a built-in shape gets its size
    // by the same path as a file.
    source.content = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" fill="#fff">)";
    source.content.append(body).append("</svg>");
  }
  if (const std::optional<std::string> svg = ReadSvg(source)) {
    RootAttribute(*svg, "width") >> source.size.x;
    RootAttribute(*svg, "height") >> source.size.y;
    SliceBorders& borders = source.borders;
    RootAttribute(*svg, "data-slice") >> borders.left >> borders.top >> borders.right >> borders.bottom;
    // Both sides must be above 0, since `DrawDirectly` divides by them. A document with only a
    // viewBox does not qualify.
    if (source.size.x > 0 && source.size.y > 0) source.kind = Kind::Svg;
  }
  return source;
}

// The vector library, with what it needs of its own, is loaded with the first picture that is drawn from its document:
// a launch that finds its pictures kept never maps it.
struct VectorLibrary {
  decltype(&rsvg_handle_new_from_data) rsvg_handle_new_from_data = nullptr;
  decltype(&rsvg_handle_render_document) rsvg_handle_render_document = nullptr;

  // Empty when the library or one of its functions is missing.
  static const VectorLibrary* Loaded() {
    // The static is set once, so a failed load is remembered as well: it is neither tried nor
    // logged again for each picture.
    static const std::optional<VectorLibrary> library = Load();
    return library ? &*library : nullptr;
  }

 private:
  static std::optional<VectorLibrary> Load() {
    // `RTLD_NOW` resolves everything here, so an unusable library shows up as a failed load and
    // not in the middle of drawing.
    void* library = dlopen("librsvg-2.so.2", RTLD_NOW | RTLD_LOCAL);
    VectorLibrary loaded;
    if (library) {
      loaded.rsvg_handle_new_from_data =
          reinterpret_cast<decltype(loaded.rsvg_handle_new_from_data)>(dlsym(library, "rsvg_handle_new_from_data"));
      loaded.rsvg_handle_render_document =
          reinterpret_cast<decltype(loaded.rsvg_handle_render_document)>(dlsym(library, "rsvg_handle_render_document"));
    }
    if (loaded.rsvg_handle_new_from_data && loaded.rsvg_handle_render_document) return loaded;
    const char* why = dlerror();
    Log::Error("No picture can be drawn: the library that draws them cannot be loaded ({})",
               why ? why : "no reason given");
    return std::nullopt;
  }
};

void DrawSvg(const PictureSource& source, cairo_t* cairo) {
  const VectorLibrary* library = VectorLibrary::Loaded();
  if (!library) return;
  const std::string svg = ReadSvg(source).value_or("");
  GError* error = nullptr;
  if (RsvgHandle* handle =
          library->rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
    // The viewport is the native size because `DrawDirectly` has already scaled the context to the
    // wanted extent.
    const RsvgRectangle viewport{0, 0, source.size.x, source.size.y};
    library->rsvg_handle_render_document(handle, cairo, &viewport, &error);
    g_object_unref(handle);
  }
  // One check covers both calls: rendering only runs once a handle exists, and the error is still
  // null then. Whoever receives a GError must free it.
  if (error) {
    Log::Error("The picture \"{}\" cannot be drawn: {}", source.name, static_cast<const char*>(error->message));
    g_error_free(error);
  }
}

// Pictures drawn from their documents, kept as files for later launches, which then need not load the vector library:
// each file is named after its document and its size, and holds its width, its height and its pixels.
struct KeptRasters {
  // Past this, a launch removes the files written longest ago until half of it is left.
  static constexpr std::uintmax_t kMostBytes = 64 << 20;

  std::optional<Files::Path> folder;

  static KeptRasters& Get() { return Immortal<KeptRasters>(); }

  /// `placement` tells apart the rasters of one size that lie differently in their pixels.
  std::optional<Files::Path> FileOf(const PictureSource& source, int width, int height,
                                    std::string_view placement = "") const {
    if (!folder) return std::nullopt;
    // The document is read for each lookup, even one that finds its raster. An edited picture
    // therefore gets a new name, and its old raster is no longer found.
    const std::optional<std::string> svg = ReadSvg(source);
    if (!svg) return std::nullopt;
    // FNV-1a: the same name in every build.
    std::uint64_t hash = 14695981039346656037ull;
    // The cast gives bytes above 127 the same hash whether or not char is signed.
    for (const char c : *svg) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return *folder / fmt::format("{:016x}-{}x{}{}", hash, width, height, placement);
  }

  std::optional<Bitmap> Find(const Files::Path& file, int width, int height) const {
    const std::optional<std::string> bytes = Files::Read(file);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    int sides[2] = {};
    // A file cut short counts as absent and is drawn again. A 64 by 64 raster takes 8 + 16384
    // bytes with four-byte ints; one of 32 by 128 takes as many, which is why the sides are
    // compared too.
    if (!bytes || bytes->size() != sizeof(sides) + pixels * sizeof(uint32_t)) return std::nullopt;
    std::memcpy(sides, bytes->data(), sizeof(sides));
    if (sides[0] != width || sides[1] != height) return std::nullopt;
    Bitmap bitmap{width, height, std::vector<uint32_t>(pixels)};
    std::memcpy(bitmap.pixels.data(), bytes->data() + sizeof(sides), pixels * sizeof(uint32_t));
    return bitmap;
  }

  // Sides and pixels are written as they lie in memory, and `Find` relies on exactly this layout.
  void Keep(const Files::Path& file, const Bitmap& bitmap) const {
    const int sides[2] = {bitmap.width, bitmap.height};
    std::string bytes(reinterpret_cast<const char*>(sides), sizeof(sides));
    bytes.append(reinterpret_cast<const char*>(bitmap.pixels.data()), bitmap.pixels.size() * sizeof(uint32_t));
    try {
      Files::Write(file, bytes);
    } catch (const std::runtime_error&) {
      // A disk that keeps nothing only costs the next launch the drawing.
    }
  }

  // Needs `folder` to be set. A folder that cannot be listed yields no entries, so nothing is
  // removed.
  void Trim() const {
    std::error_code error;
    std::vector<std::pair<std::filesystem::file_time_type, Files::Path>> files;
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(*folder, error)) {
      if (!entry.is_regular_file(error)) continue;
      bytes += entry.file_size(error);
      files.emplace_back(entry.last_write_time(error), entry.path());
    }
    if (bytes <= kMostBytes) return;
    // Pairs compare by time first, so the oldest files come first. At 70 MiB, files go until 32
    // MiB or less remain, which leaves room before the next trim.
    std::ranges::sort(files);
    for (const auto& [time, file] : files) {
      if (bytes <= kMostBytes / 2) break;
      bytes -= std::min(bytes, std::filesystem::file_size(file, error));
      std::filesystem::remove(file, error);
    }
  }
};

}  // namespace

void PictureSource::KeepRastersIn(const std::filesystem::path& folder) {
  KeptRasters& kept = KeptRasters::Get();
  kept.folder = folder;
  kept.Trim();
}

Picture::Picture(std::string_view name) {
  if (name.empty()) return;
  auto found = Sources().find(name);
  if (found == Sources().end()) {
    // A missing picture is stored too, so its file is sought and its error logged only for the
    // first `Picture` of that name.
    found = Sources().emplace(name, Describe(name)).first;
    if (found->second.kind == Kind::Missing)
      Log::Error("The picture \"{}\" is missing or has no width and height", name);
  }
  m_Source = &found->second;
}

bool Picture::Exists(std::string_view name) {
  const auto found = Sources().find(name);
  // An unknown name is described but not stored, so asking logs nothing, and asking again repeats
  // the work.
  return (found != Sources().end() ? found->second.kind : Describe(name).kind) != Kind::Missing;
}

Picture Picture::ForCamera(std::string_view name, Vec2 size) {
  const std::string fullName = "camera:" + std::string(name);
  // Asking again under the same name changes the entry in place, so pictures already handed out
  // see the new size. The constructor below then finds the entry and never calls `Describe`.
  PictureSource& source = Sources()[fullName];
  source.name = fullName;
  source.kind = Kind::Camera;
  source.size = size;
  return Picture(fullName);
}

const std::string& Picture::Name() const {
  static const std::string kNone;
  return m_Source ? m_Source->name : kNone;
}

Vec2 Picture::NativeSize() const { return m_Source ? m_Source->size : Vec2(0); }
SliceBorders Picture::Borders() const { return m_Source ? m_Source->borders : SliceBorders{}; }

namespace {

void DrawDirectly(const PictureSource& source, cairo_t* cairo, Vec2 extent) {
  cairo_save(cairo);
  // A 64 by 64 picture over an extent of 32 by 16 is scaled by 0.5 and 0.25. The save and restore
  // around it leave the caller's matrix alone.
  cairo_scale(cairo, extent.x / source.size.x, extent.y / source.size.y);
  if (source.kind == Kind::Svg) {
    DrawSvg(source, cairo);
  } else {
    DrawEmoji(cairo, source.content, kEmojiSize);
  }
  cairo_restore(cairo);
}

// A picture inside a text lies where its line puts it, between pixels: kept, it is drawn at that place among the pixels
// around it, and laid on the text. False where it cannot be kept, or is turned.
bool DrawKept(const PictureSource& source, cairo_t* cairo, Vec2 extent) {
  const KeptRasters& kept = KeptRasters::Get();
  cairo_matrix_t matrix;
  cairo_get_matrix(cairo, &matrix);
  // Kept pixels are laid down one to one, so a turned, skewed or mirrored context has to be drawn
  // directly.
  if (!kept.folder || matrix.xy != 0 || matrix.yx != 0 || matrix.xx <= 0 || matrix.yy <= 0) return false;
  // At x0 10.25 with a width of 20.5, left is 10, the offset 0.25 and the raster ceil(20.75) = 21
  // pixels wide.
  const double left = std::floor(matrix.x0), top = std::floor(matrix.y0);
  const double offsetX = matrix.x0 - left, offsetY = matrix.y0 - top;
  const double width = extent.x * matrix.xx, height = extent.y * matrix.yy;
  const int pixelsX = static_cast<int>(std::ceil(offsetX + width)),
            pixelsY = static_cast<int>(std::ceil(offsetY + height));
  if (pixelsX <= 0 || pixelsY <= 0) return false;
  // Two placements may need equally many pixels yet cover them differently, so the fractions and
  // the exact size become part of the name.
  const std::optional<Files::Path> file =
      kept.FileOf(source, pixelsX, pixelsY, fmt::format("-{}-{}-{}-{}", offsetX, offsetY, width, height));
  std::optional<Bitmap> bitmap = file ? kept.Find(*file, pixelsX, pixelsY) : std::nullopt;
  if (!bitmap) {
    bitmap = Bitmap::Drawn(pixelsX, pixelsY, [&](cairo_t* into) {
      cairo_translate(into, offsetX, offsetY);
      DrawDirectly(source, into, Vec2(width, height));
    });
    if (file) kept.Keep(*file, *bitmap);
  }
  // The surface borrows the bitmap's pixels without copying them, so it must be gone before the
  // bitmap is. The restore below drops the context's hold on it, and the destroy drops ours.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bitmap->pixels.data()), CAIRO_FORMAT_ARGB32, pixelsX, pixelsY, pixelsX * 4);
  cairo_save(cairo);
  // Left and top are already whole device pixels; under the caller's matrix the raster would be
  // scaled a second time.
  cairo_identity_matrix(cairo);
  cairo_set_source_surface(cairo, surface, left, top);
  cairo_paint(cairo);
  cairo_restore(cairo);
  cairo_surface_destroy(surface);
  return true;
}

}  // namespace

void PictureSource::Draw(cairo_t* cairo, Vec2 extent) const {
  if (kind != Kind::Svg && kind != Kind::Emoji) return;
  // Only documents are kept; an emoji is drawn anew each time, as is a document that `DrawKept`
  // turns down.
  if (kind == Kind::Svg && DrawKept(*this, cairo, extent)) return;
  DrawDirectly(*this, cairo, extent);
}

Bitmap PictureSource::Rasterize(int width, int height) const {
  const KeptRasters& kept = KeptRasters::Get();
  const std::optional<Files::Path> file = kind == Kind::Svg ? kept.FileOf(*this, width, height) : std::nullopt;
  if (file) {
    if (std::optional<Bitmap> bitmap = kept.Find(*file, width, height)) return std::move(*bitmap);
  }
  // Sources of other kinds draw nothing into the bitmap. `DrawDirectly` is called instead of
  // `Draw`, which would look for a kept raster a second time.
  Bitmap bitmap = Bitmap::Drawn(width, height, [&](cairo_t* cairo) {
    if (kind == Kind::Svg || kind == Kind::Emoji) DrawDirectly(*this, cairo, Vec2(width, height));
  });
  if (file) kept.Keep(*file, bitmap);
  return bitmap;
}

}  // namespace engine
