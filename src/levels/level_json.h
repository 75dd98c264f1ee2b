#pragma once

#include <string>
#include <string_view>

#include "levels/level_data.h"

namespace velmora {

/// Reads the text of a level file. Throws JsonError, saying what is wrong, for a level that could not be built.
DataLevel ParseLevel(std::string_view text);

/// The text of a level file: every member, in order, without white space.
std::string LevelToJson(const DataLevel& level);

}  // namespace velmora
