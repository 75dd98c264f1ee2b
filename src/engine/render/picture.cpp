#include "engine/render/picture.h"

#include <cairo.h>
#include <sys/mman.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/host/files.h"
#include "engine/render/raster/baked_pictures.h"
#include "engine/render/raster/picture_source.h"
#include "engine/render/raster/text_block.h"

namespace engine {
namespace {

using Kind = PictureSource::Kind;

constexpr std::string_view kEmojiPrefix = "emoji:";
constexpr float kEmojiSize = 128;
constexpr float kLeastShrink = 0.75f;
// No baked side is longer, and a file that says otherwise is damaged.
constexpr std::uint32_t kLongestBakedSide = 4096;

auto& Sources() { return Immortal<std::map<std::string, PictureSource, std::less<>>>(); }

std::optional<std::string> ReadSvg(const PictureSource& source) {
  if (!source.content.empty()) return source.content;
  if (source.name.find("..") != std::string::npos) return std::nullopt;
  return Files::ReadAsset("pictures/" + source.name + ".svg");
}

// The value of one of the root element's attributes, ready to read numbers from.
std::istringstream RootAttribute(std::string_view svg, const std::string& name) {
  const size_t start = std::min(svg.find("<svg"), svg.size());
  std::string root(svg.substr(start, svg.find('>', start) - start));
  std::ranges::replace_if(root, [](char c) { return c == '\n' || c == '\t' || c == ','; }, ' ');
  const size_t found = root.find(' ' + name + '=');
  return std::istringstream(found == std::string::npos ? ""
                                                       : root.substr(std::min(found + name.size() + 3, root.size())));
}

PictureSource Describe(std::string_view name) {
  PictureSource source;
  source.name = name;
  if (name.starts_with(kEmojiPrefix) && name != kEmojiPrefix) {
    source.kind = Kind::Emoji;
    source.content = name.substr(kEmojiPrefix.size());
    source.size = Vec2(kEmojiSize);
    return source;
  }
  for (const auto& [shape, body] : kBuiltInShapes) {
    if (shape != name) continue;
    source.content = BuiltInShapeDocument(body);
  }
  if (const std::optional<std::string> svg = ReadSvg(source)) {
    RootAttribute(*svg, "width") >> source.size.x;
    RootAttribute(*svg, "height") >> source.size.y;
    SliceBorders& borders = source.borders;
    RootAttribute(*svg, "data-slice") >> borders.left >> borders.top >> borders.right >> borders.bottom;
    if (source.size.x > 0 && source.size.y > 0) source.kind = Kind::Svg;
  }
  return source;
}

// Pages of their own for a picture's pixels while it is drawn: they go back to the system at once, where the allocator
// would keep them, and a level's peak would carry home's largest pictures.
struct PageBlock {
  explicit PageBlock(std::size_t bytes) : size(bytes) {
    at = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) at = nullptr;
  }
  ~PageBlock() {
    if (at) munmap(at, size);
  }
  PageBlock(const PageBlock&) = delete;
  PageBlock& operator=(const PageBlock&) = delete;

  void* at;
  std::size_t size;
};
const cairo_user_data_key_t kPageBlockKey{};

// The pixels of a baked file, or null with the reason.
cairo_surface_t* ReadBaked(const std::string& file, std::string& problem) {
  const std::optional<std::string> bytes = Files::ReadAsset(file);
  BakedPictureHeader header{};
  if (!bytes || bytes->size() < sizeof header) {
    problem = fmt::format("{} is missing", file);
    return nullptr;
  }
  std::memcpy(&header, bytes->data(), sizeof header);
  if (!header.Valid() || header.width > kLongestBakedSide || header.height > kLongestBakedSide) {
    problem = fmt::format("{} is not a baked picture", file);
    return nullptr;
  }
  const auto stride = std::size_t(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, int(header.width)));
  const std::size_t rowBytes = std::size_t(header.width) * 4;
  auto memory = std::make_unique<PageBlock>(stride * header.height);
  auto* data = static_cast<unsigned char*>(memory->at);
  if (!data) {
    problem = fmt::format("{} needs more memory than there is", file);
    return nullptr;
  }
  cairo_surface_t* pixels = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, int(header.width),
                                                                int(header.height), int(stride));
  cairo_surface_set_user_data(pixels, &kPageBlockKey, memory.release(),
                              [](void* block) { delete static_cast<PageBlock*>(block); });
  uLongf size = stride * header.height;
  const auto* packed = reinterpret_cast<const Bytef*>(bytes->data() + sizeof header);
  if (stride != rowBytes || uncompress(data, &size, packed, bytes->size() - sizeof header) != Z_OK ||
      size != stride * header.height) {
    cairo_surface_destroy(pixels);
    problem = fmt::format("{} is damaged", file);
    return nullptr;
  }
  for (std::size_t y = 0; y < header.height; ++y) UndifferRow(data + stride * y, rowBytes);
  cairo_surface_mark_dirty(pixels);
  return pixels;
}

// From the pixels that the build rasterised: the smallest that is shrunk by at least a quarter, so that every pixel
// drawn averages several, and the largest where none is.
void DrawBaked(const PictureSource& source, cairo_t* cairo, Vec2 extent) {
  const auto scale = std::ranges::find_if(kBakedScales, [&](int each) {
    return extent.x <= kLeastShrink * each * source.size.x && extent.y <= kLeastShrink * each * source.size.y;
  });
  const int chosen = scale == std::end(kBakedScales) ? kBakedScales[std::size(kBakedScales) - 1] : *scale;
  std::string problem;
  cairo_surface_t* pixels = ReadBaked(BakedPictureFile(source.name, chosen), problem);
  if (!pixels) return Log::Error("The picture \"{}\" cannot be drawn: {}", source.name, problem);
  const Vec2 size(cairo_image_surface_get_width(pixels), cairo_image_surface_get_height(pixels));
  cairo_save(cairo);
  cairo_scale(cairo, extent.x / size.x, extent.y / size.y);
  cairo_set_source_surface(cairo, pixels, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
  cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
  cairo_paint(cairo);
  cairo_restore(cairo);
  cairo_surface_destroy(pixels);
}

}  // namespace

Picture::Picture(std::string_view name) {
  if (name.empty()) return;
  auto found = Sources().find(name);
  if (found == Sources().end()) {
    found = Sources().emplace(name, Describe(name)).first;
    if (found->second.kind == Kind::Missing)
      Log::Error("The picture \"{}\" is missing or has no width and height", name);
  }
  m_Source = &found->second;
}

bool Picture::Exists(std::string_view name) {
  const auto found = Sources().find(name);
  return (found != Sources().end() ? found->second.kind : Describe(name).kind) != Kind::Missing;
}

Picture Picture::ForCamera(std::string_view name, Vec2 size) {
  const std::string fullName = "camera:" + std::string(name);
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

void PictureSource::Draw(cairo_t* cairo, Vec2 extent) const {
  if (kind != Kind::Svg && kind != Kind::Emoji) return;
  if (kind == Kind::Svg) return DrawBaked(*this, cairo, extent);
  cairo_save(cairo);
  cairo_scale(cairo, extent.x / size.x, extent.y / size.y);
  DrawEmoji(cairo, content, kEmojiSize);
  cairo_restore(cairo);
}

Bitmap PictureSource::Rasterize(int width, int height) const {
  return Bitmap::Drawn(width, height, [&](cairo_t* cairo) { Draw(cairo, Vec2(width, height)); });
}

}  // namespace engine
