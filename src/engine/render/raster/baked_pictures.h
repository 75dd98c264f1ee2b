#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// The white pictures that every game gets, by name, as the bodies of 64 x 64 documents. The build bakes them with the
/// asset pictures.
inline constexpr std::pair<std::string_view, std::string_view> kBuiltInShapes[] = {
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

inline std::string BuiltInShapeDocument(std::string_view body) {
  std::string document = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" fill="#fff">)";
  return document.append(body).append("</svg>");
}

/// The build rasterises each picture at these multiples of its native size, and no side longer than 2048 pixels: the
/// largest is for the icons that a reward shows several times their size.
inline constexpr int kBakedScales[] = {1, 2, 4};

/// Where the pixels of a picture lie among the assets, as the build baked them from its document at one of
/// `kBakedScales`.
inline std::string BakedPictureFile(std::string_view name, int scale) {
  constexpr std::string_view kShapePrefix = "shape:";
  std::string file = "baked_pictures/";
  if (name.starts_with(kShapePrefix)) {
    file.append("shape/").append(name.substr(kShapePrefix.size()));
  } else {
    file.append(name);
  }
  return file.append(scale == 1 ? "" : "@" + std::to_string(scale) + "x").append(".pixels");
}

/// A baked picture's file: this header, then its rows of premultiplied 32-bit pixels in the rasteriser's own order,
/// each byte less the one four before it in its row, compressed by zlib. That is quicker to read than a PNG file and
/// nearly as small.
struct BakedPictureHeader {
  static constexpr char kMagic[4] = {'V', 'P', 'X', '1'};

  char magic[4];
  std::uint32_t width, height;

  bool Valid() const { return std::memcmp(magic, kMagic, sizeof magic) == 0 && width > 0 && height > 0; }
};

/// Each byte of a row less the one four before it, and back.
inline void DifferRow(unsigned char* row, std::size_t bytes) {
  for (std::size_t at = bytes; at-- > 4;) row[at] = static_cast<unsigned char>(row[at] - row[at - 4]);
}
inline void UndifferRow(unsigned char* row, std::size_t bytes) {
  for (std::size_t at = 4; at < bytes; ++at) row[at] = static_cast<unsigned char>(row[at] + row[at - 4]);
}

}  // namespace engine
