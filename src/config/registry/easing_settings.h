#pragma once

#include "config/registry/checked_table.h"
#include "engine/base/json.h"
#include "levels/easing_mechanism.h"

namespace velmora {

/// What a level's seed must be: each arranges its cups. A level that no table lists draws one of 0 to 99, and the
/// shipped data set lists seeds below 1000.
inline constexpr Limits kLevelSeeds = Limits::UpTo(9999);

/// The rows of the data set "levelsDatabase".
std::vector<EasingLevelDatabase> ReadEasingLevelsDatabase();
/// What the rows of the data set "levelsDatabase" must be: the easy levels that it names have files, and its seeds
/// keep their range. Its reader takes the cells by entry and column (DataSetCells).
TableDeclaration LevelsDatabaseDeclaration();
/// What the numbers of "easing_mechanism" must be, each named by its member.
TableDeclaration EasingSettingsDeclaration();
/// The members of the table "easing_mechanism". A missing number keeps its default, but an unreadable one is 0.
EasingDataConfig ReadEasingSettings(const Json& table);

}  // namespace velmora
