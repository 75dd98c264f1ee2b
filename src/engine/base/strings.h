#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Without the white space at both ends.
std::string_view Trim(std::string_view text);
/// The parts between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// These three know the ASCII letters only: they are for ids and names, not for the player's texts.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// Fit to quote in a log line: control characters and bytes that are not UTF-8 become \xNN, and a text longer than
/// `limit` bytes is cut, with "..." to show it.
std::string EscapedForLog(std::string_view text, size_t limit = 200);
/// The text with each byte that is not part of a UTF-8 sequence replaced by `with`; the same text if there is none.
std::string ReplacingBadUtf8(std::string_view text, std::string_view with);

/// The number that the whole text spells, in any locale; blanks around it and a plus sign are allowed.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace engine
