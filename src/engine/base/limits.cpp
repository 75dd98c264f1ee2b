/*
 * Words the verdict on a number for a message, testing both ends in the same inclusive way as
 * Holds.
 */
#include "engine/base/limits.h"

#include <fmt/core.h>

namespace engine {

std::string Limits::Describe(int64_t value) const {
  if (value < least) return fmt::format("{} is below its least, {}", value, least);
  if (value > most) return fmt::format("{} is above its most, {}", value, most);
  return fmt::format("{} is from {} to {}", value, least, most);
}

}  // namespace engine
