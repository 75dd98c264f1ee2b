#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A name followed by the bytes of some values, which must have no padding.
template <class... Values>
std::string CacheKey(std::string_view name, const Values&... values) {
  std::string key;
  key.reserve(name.size() + (sizeof(Values) + ... + 0));
  key.append(name);
  (key.append(reinterpret_cast<const char*>(&values), sizeof(Values)), ...);
  return key;
}

}  // namespace engine
