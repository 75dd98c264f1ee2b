#pragma once

#include "config/registry/checked_table.h"
#include "engine/base/json.h"
#include "levels/easing_mechanism.h"

namespace velmora {

/// The rows of the data set "levelsDatabase".
std::vector<EasingLevelDatabase> ReadEasingLevelsDatabase();
/// What the numbers of "easing_mechanism" must be, each named by its member.
TableDeclaration EasingSettingsDeclaration();
/// The members of the table "easing_mechanism". A missing number keeps its default, but an unreadable one is 0.
EasingDataConfig ReadEasingSettings(const Json& table);

}  // namespace velmora
