#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/raster/bitmap.h"
#include "engine/render/raster/text_markup.h"
#include "engine/render/text_layout.h"

using PangoLayout = struct _PangoLayout;

namespace engine {

/// Where a text's lines break, in units of its full size.
struct TextBreaks {
  /// 0: only at line feeds.
  float width = 0;
  bool insideWords = false;
};

/// A text shaped and broken into lines at its style's full size. Shrinking scales it as a whole.
class TextBlock {
 public:
  TextBlock(std::string_view text, const TextStyle& style);

  void Break(TextBreaks breaks);
  Vec2 Extent() const { return m_Extent; }
  size_t LineCount() const { return m_Lines.size(); }

  /// How far ink may reach beyond the extent.
  static float Margin(const TextStyle& style);
  /// The extent with its margin, stretched to fill that many pixels.
  Bitmap Rasterize(int width, int height) const;

 private:
  struct Line {
    float width;
    float baseline;
  };

  void DrawLines(cairo_t* cairo, bool asPath) const;
  void DrawSilhouette(cairo_t* cairo, Color color, float drop) const;

  TextStyle m_Style;
  MarkedText m_Text;
  std::unique_ptr<PangoLayout, void (*)(void*)> m_Layout;
  std::vector<Line> m_Lines;
  Vec2 m_Extent{0, 0};
};

/// How a text goes into a box: the breaks, the scale, and the extent before that scale.
struct TextSetting {
  TextBreaks breaks;
  float scale = 1;
  Vec2 extent{0, 0};
};
/// Cached.
TextSetting SetText(std::string_view text, const TextStyle& style, Vec2 box);

/// Draws an emoji to fill the square from the origin to (size, size).
void DrawEmoji(cairo_t* cairo, std::string_view emoji, float size);

}  // namespace engine
