/*
 * Names the pointer type of an empty handle readably and throws.
 */
#include "engine/base/handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace engine {

void ThrowEmptyHandle(const std::type_info& pointerType) {
  // __cxa_demangle returns a malloc'd buffer, hence free, or null on failure, when the raw name
  // serves.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
  throw EmptyHandleError(std::string("used an empty handle: ") + (readable ? readable.get() : pointerType.name()));
}

}  // namespace engine
