#pragma once

#include "engine/host/files.h"

// Where the rivals are kept, and the boot steps that upgrade the files of older versions. A step that throws leaves its
// file as it was.
namespace velmora {

engine::Files::Path LeagueFilePath();

void MigrationLeagueData();
void MigrationRaceData();
/// Moves the rivals of "LeagueData.json" into the league's table.
void LeagueDataJsonToDb();

}  // namespace velmora
