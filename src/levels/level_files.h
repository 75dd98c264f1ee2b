#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "levels/level_data.h"

// Where a level's record comes from: the shipped folder, the download cache or the level server. Names can come from
// the remote configuration, so one that could lead out of those places counts as missing.
namespace velmora {

inline constexpr std::string_view kLevelExtension = ".jld";

/// The shipped level of that name; nothing, and a line in the log, when it is missing or unusable.
std::optional<DataLevel> ReadShippedLevel(std::string_view name);

/// The level from the download cache or, failing that, from the server. Only a usable download is cached.
Async<std::optional<DataLevel>> RequestLevel(std::string name);

namespace Tools {
/// Whether a name stays inside a level folder: not empty, and without separators, ".." or control characters. A
/// refused name is logged.
bool IsLevelName(std::string_view name);
/// Whether a level of that name is shipped.
bool IsLevelExist(std::string_view levelName);
/// Whether a level of that name can be played: it is shipped or downloaded, or a level server may have it.
bool CanServeLevel(std::string_view levelName);
}  // namespace Tools

}  // namespace velmora
