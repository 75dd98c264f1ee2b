#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
enum class TextWeight { Medium, Heavy };

/// How a text is set. Lengths are in the units of the box that it is set in.
///
/// With `markup`, these tags are read and anything else is shown as it stands: `<sprite=N>` (the picture "inline/N"),
/// `<size=40>`, `<size=80%>`, `<size=+4>`, `<voffset=6>`, `<voffset=0.2em>`, `<b>`, `<color=#rrggbb>` and `<br>`.
/// The direction of each paragraph follows from its letters, so Arabic needs no setting.
struct TextStyle {
  float size = 32;
  /// Above 0: the text shrinks, down to this size, until it fits its box.
  float minSize = 0;
  Color color{1, 1, 1, 1};
  /// How far the round outline reaches beyond the letters. It shrinks with them.
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  /// How far the shadow falls below the text; 0 for none.
  float shadow = 0;
  Color shadowColor{0, 0, 0, 0.35f};
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  TextWeight weight = TextWeight::Heavy;
  /// Multiplies the distance between lines.
  float lineSpacing = 1;
  /// Break lines at the box's width.
  bool wrap = false;
  bool markup = true;

  bool operator==(const TextStyle&) const = default;
};

/// The size that a text takes at the style's full size, outline included. It wraps at `maxWidth` when the style wraps
/// and `maxWidth` is above 0. A line is 1.2 times the size high. Cached, and needs no GL.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth = 0);

/// How a text comes out in a box.
struct TextFit {
  /// The type size after shrinking.
  float size = 0;
  /// The room that it takes at that size; larger than the box when even the smallest size overflows.
  Vec2 extent{0, 0};
};
TextFit FitText(std::string_view text, const TextStyle& style, Vec2 box);

/// Makes text from outside, such as a player's name, safe to put inside a text with markup.
std::string EscapeMarkup(std::string_view text);

/// The text without its tags.
std::string StripMarkup(std::string_view text);

}  // namespace engine
