#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);

// Fills "{0}", "{1}" ... in a pattern that is only known at run time, such as a translation. Anything else in braces
// stays as it is, and the values are never read as patterns. For a literal pattern fmt::format does more.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return FillPlaceholders(pattern, {fmt::format("{}", arguments)...});
}

}  // namespace engine
