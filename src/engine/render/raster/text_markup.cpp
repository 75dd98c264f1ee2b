/*
 * Turns text with tags into plain letters and a list of runs, each with the size, rise, weight,
 * colour and sprite in force there. The parser alternates between applying a tag, which changes
 * its state, and appending letters, which records that state. Whatever is not a known tag with a
 * usable value stays in the text as letters. Escaping relies on this: it puts an invisible
 * character after the bracket, and stripping takes it out again.
 */
#include "engine/render/raster/text_markup.h"

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Gives a sprite a character of its own in the plain text, for the shape to be attached to.
constexpr std::string_view kSpritePlaceholder = "\uFFFC";
// A word joiner is invisible, and no tag starts with one.
constexpr std::string_view kEscapedBracket = "<\u2060";
constexpr float kLargestLength = 1000;
// Of the style's size.
constexpr float kSmallestShare = 0.05f;

// Reads "12", "80%" or "0.5em".
std::optional<float> ParseLength(std::string_view text, float em) {
  // `from_chars` accepts a minus sign but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  float value = 0;
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  const std::string_view unit(rest, text.data() + text.size());
  // With an em of 20, "80%" is 16 and "0.5em" is 10. Any other unit is ignored, so "12px" is 12.
  if (unit == "%") value *= em / 100;
  if (unit == "em") value *= em;
  return std::clamp(value, -kLargestLength, kLargestLength);
}

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t value = 0;
  if (std::from_chars(text.data() + 1, text.data() + text.size(), value, 16).ptr != text.data() + text.size())
    return {};
  // Six digits mean opaque: "#ff8000" becomes 0xff8000ff.
  if (text.size() == 7) value = value << 8 | 0xff;
  const auto channel = [&](int shift) { return static_cast<float>(value >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

class MarkupParser {
 public:
  explicit MarkupParser(const TextStyle& style) : m_Sizes{style.size}, m_ReadTags(style.markup) {}

  MarkedText Parse(std::string_view text) {
    while (!text.empty()) {
      const size_t close = m_ReadTags && text.front() == '<' ? text.find('>') : std::string_view::npos;
      if (close != std::string_view::npos && Apply(text.substr(1, close - 1))) {
        text.remove_prefix(close + 1);
      } else {
        // The search starts at 1, so a bracket that opens no tag is taken as a letter and the loop
        // moves on. In "<3 <b>" the first try reads "3 <b" and fails, "<3 " is appended, and then
        // the tag is found.
        const std::string_view letters = text.substr(0, text.find('<', 1));
        Append(letters);
        text.remove_prefix(letters.size());
      }
    }
    return std::move(m_Result);
  }

 private:
  void Append(std::string_view letters, Picture sprite = {}) {
    const size_t begin = m_Result.plain.size();
    m_Result.plain += letters;
    m_Result.runs.push_back(
        {begin, m_Result.plain.size(), m_Sizes.back(), m_Rises.back(), m_Bold, m_Colors.back(), sprite});
  }

  template <class T>
  static bool Close(std::vector<T>& stack) {
    // The bottom entry is the style's own value and stays, so `back` is valid even after a stray
    // closing tag, which is swallowed.
    if (stack.size() > 1) stack.pop_back();
    return true;
  }

  // False for what is not a tag.
  bool Apply(std::string_view tag) {
    if (tag == "/size") return Close(m_Sizes);
    if (tag == "/voffset") return Close(m_Rises);
    if (tag == "/color") return Close(m_Colors);
    if (tag == "b" || tag == "/b") {
      // Weight is a flag and not a stack, so one closing tag ends nested bold.
      m_Bold = tag == "b";
      return true;
    }
    if (tag == "br") {
      Append("\n");
      return true;
    }
    const size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return false;
    std::string_view value = tag.substr(equals + 1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return !value.empty() && Open(tag.substr(0, equals), value);
  }

  bool Open(std::string_view name, std::string_view value) {
    // Lengths refer to the style's size, not the enclosing tag's: with a style of 20, "+4" gives
    // 24 even inside a size of 40.
    const float baseSize = m_Sizes.front();
    const std::optional<float> length = ParseLength(value, baseSize);
    // `Apply` lets no empty value through, so there is at least one digit here.
    if (name == "sprite" && value.find_first_not_of("0123456789") == std::string_view::npos) {
      Append(kSpritePlaceholder, "inline/" + std::string(value));
    } else if (name == "size" && length) {
      const bool relative = value.front() == '+' || value.front() == '-';
      m_Sizes.push_back(std::max(relative ? baseSize + *length : *length, kSmallestShare * baseSize));
    } else if (name == "voffset" && length) {
      m_Rises.push_back(*length);
    } else if (name == "color" && ParseColor(value)) {
      m_Colors.push_back(ParseColor(value));
    } else {
      return false;
    }
    return true;
  }

  MarkedText m_Result;
  std::vector<float> m_Sizes;
  std::vector<float> m_Rises{0};
  std::vector<std::optional<Color>> m_Colors{std::nullopt};
  bool m_Bold = false;
  bool m_ReadTags;
};

}  // namespace

MarkedText ParseMarkup(std::string_view text, const TextStyle& style) {
  if (text.empty()) return {};
  // Replaces invalid bytes, since Pango needs valid UTF-8. GLib allocates the result, so it is
  // copied and freed.
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  const std::string letters = valid;
  g_free(valid);
  return MarkupParser(style).Parse(letters);
}

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  // "<b>" comes out with the joiner before the "b", so `Apply` does not know it.
  for (const char& c : text) escaped += c == '<' ? kEscapedBracket : std::string_view(&c, 1);
  return escaped;
}

std::string StripMarkup(std::string_view text) {
  const MarkedText marked = ParseMarkup(text, {});
  std::string plain;
  for (const TextRun& run : marked.runs) {
    if (!run.sprite) plain.append(marked.plain, run.begin, run.end - run.begin);
  }
  for (size_t at = 0; (at = plain.find(kEscapedBracket, at)) != std::string::npos; ++at) {
    // The search goes on just after the restored bracket.
    plain.replace(at, kEscapedBracket.size(), "<");
  }
  return plain;
}

}  // namespace engine
