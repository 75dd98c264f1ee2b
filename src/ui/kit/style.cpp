/*
 * Turns the colour strings of the data tables into a Color, with a fallback for anything
 * malformed.
 */
#include "ui/kit/style.h"

#include <charconv>

namespace velmora::kit {

Color ParseColor(std::string_view text, Color fallback) {
  if (text.size() != 7 || text.front() != '#') return fallback;
  std::uint32_t rgb = 0;
  const char* end = text.data() + text.size();
  // from_chars stops at the first character that is no hex digit, so "#12g456" ends early and
  // gives the fallback.
  return std::from_chars(text.data() + 1, end, rgb, 16).ptr == end ? Color::Hex(rgb) : fallback;
}

}  // namespace velmora::kit
