/*
 * Copies a pattern in one pass, swapping each one-digit "{n}" for its value; inserted text is not
 * scanned again.
 */
#include "engine/base/format.h"

namespace engine {

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool braced = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
    // A character below '0' wraps to a huge index, which the size test also rejects.
    const auto index = braced ? std::size_t(pattern[i + 1] - '0') : values.size();
    if (index < values.size()) {
      text += values.begin()[index];
      i += 2;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace engine
