#include "engine/render/picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>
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
constexpr float kEmojiSize = 128;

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
    source.content = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" fill="#fff">)";
    source.content.append(body).append("</svg>");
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

void DrawSvg(const PictureSource& source, cairo_t* cairo) {
  const std::string svg = ReadSvg(source).value_or("");
  GError* error = nullptr;
  if (RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
    const RsvgRectangle viewport{0, 0, source.size.x, source.size.y};
    rsvg_handle_render_document(handle, cairo, &viewport, &error);
    g_object_unref(handle);
  }
  if (error) {
    Log::Error("The picture \"{}\" cannot be drawn: {}", source.name, static_cast<const char*>(error->message));
    g_error_free(error);
  }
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
  cairo_save(cairo);
  cairo_scale(cairo, extent.x / size.x, extent.y / size.y);
  if (kind == Kind::Svg) {
    DrawSvg(*this, cairo);
  } else {
    DrawEmoji(cairo, content, kEmojiSize);
  }
  cairo_restore(cairo);
}

Bitmap PictureSource::Rasterize(int width, int height) const {
  return Bitmap::Drawn(width, height, [&](cairo_t* cairo) { Draw(cairo, Vec2(width, height)); });
}

}  // namespace engine
