/*
 * Cuts a comma-separated list front to back, one trimmed name per call.
 */
#include "engine/base/fields.h"

#include "engine/base/strings.h"

namespace engine::detail {

std::string_view TakeFieldName(std::string_view& names) {
  const size_t comma = names.find(',');
  const std::string_view name = names.substr(0, comma);
  // Without the npos test, npos + 1 wraps to 0 and the last name is never used up.
  names = comma == std::string_view::npos ? "" : names.substr(comma + 1);
  return Trim(name);
}

}  // namespace engine::detail
