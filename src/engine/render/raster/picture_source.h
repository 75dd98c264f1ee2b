#pragma once

#include <filesystem>
#include <string>

#include "engine/render/picture.h"
#include "engine/render/raster/bitmap.h"

namespace engine {

/// What a `Picture` stands for. There is one for each name, and it lives as long as the program.
struct PictureSource {
  enum class Kind { Missing, Svg, Emoji, Camera };

  std::string name;
  Kind kind = Kind::Missing;
  /// The emoji, or the document of a built-in picture; a file is read anew when it is needed.
  std::string content;
  Vec2 size{0, 0};
  SliceBorders borders;

  /// Stretched to fill that many pixels.
  Bitmap Rasterize(int width, int height) const;
  void Draw(cairo_t* cairo, Vec2 extent) const;

  /// Keeps each picture rasterised from its document in `folder`, and looks there first for the next, so that a later
  /// run shows what it has shown before without loading the vector library. Nothing is kept until this is called.
  static void KeepRastersIn(const std::filesystem::path& folder);
};

}  // namespace engine
