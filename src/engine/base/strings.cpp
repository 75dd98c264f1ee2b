/*
 * Text helpers that work on bytes, of which the last two step through UTF-8 sequences. Both ask
 * the same helper for the length of the sequence at the current byte, copy it whole if there is
 * one, and otherwise deal with that single byte and try again at the next.
 */
#include "engine/base/strings.h"

#include <algorithm>

namespace engine {
namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  // Each round cuts off the part before a separator, and what is left becomes the last part. So
  // "a,,b" gives "a", "" and "b", and an empty text gives one empty part.
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
    parts.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  parts.emplace_back(text);
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) text.append(i == 0 ? "" : separator).append(parts[i]);
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` is found at 0 forever, so it ends the loop at once and the text comes back as
  // it was. Inserted text is not searched again.
  for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::ranges::equal(a, b, {}, Lower, Lower);
}

namespace {

// The length of the UTF-8 sequence that starts here, or 0 if none does.
size_t Utf8Length(std::string_view text, size_t at) {
  // Unsigned, because a plain char may be negative from 0x80 up and would then pass for ASCII.
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  // The lead byte's top bits tell the length: 0xe2 >> 4 is 0xe, so three bytes. A continuation
  // byte such as 0x80 matches none and gives 0.
  const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xc0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

std::string EscapedForLog(std::string_view text, size_t limit) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string result;
  size_t at = 0;
  // `limit` counts bytes of the input, not of the result. A sequence that starts before it is kept
  // whole: with a limit of 200, three bytes from 199 on are all copied.
  while (at < text.size() && at < limit) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const size_t length = Utf8Length(text, at);
    if (length == 0 || byte < 0x20 || byte == 0x7f) {
      result += "\\x";
      result += kHex[byte >> 4];
      result += kHex[byte & 0xf];
      ++at;
    } else {
      result.append(text.substr(at, length));
      at += length;
    }
  }
  if (at < text.size()) result += "...";
  return result;
}

std::string ReplacingBadUtf8(std::string_view text, std::string_view with) {
  std::string result;
  result.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    if (const size_t length = Utf8Length(text, at); length != 0) {
      result.append(text.substr(at, length));
      at += length;
    } else {
      result.append(with);
      // Skips one byte only, so a good sequence right after a bad byte is still found.
      ++at;
    }
  }
  return result;
}

}  // namespace engine
