#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/text_layout.h"

namespace engine {

/// A stretch of text that is set in one way, or one inline picture.
struct TextRun {
  /// In bytes of the plain text.
  size_t begin = 0, end = 0;
  float size = 0;
  float rise = 0;
  bool bold = false;
  std::optional<Color> color;
  Picture sprite;
};

/// A text without its tags, as valid UTF-8, with an object replacement character for each inline picture.
struct MarkedText {
  std::string plain;
  std::vector<TextRun> runs;
};

MarkedText ParseMarkup(std::string_view text, const TextStyle& style);

}  // namespace engine
