#pragma once

#include <functional>

#include "engine/host/files.h"

// Where the rivals are kept, and the boot steps that upgrade the files of older versions. A step that throws leaves its
// file as it was.
namespace velmora {

engine::Files::Path LeagueFilePath();
/// Runs a write of the league's table, and lets the game go on if it fails. A failure is logged once for failures in a
/// row, as on a full disk every write fails.
void WriteLeagueTable(const std::function<void()>& write);

void MigrationLeagueData();
void MigrationRaceData();
/// Moves the rivals of "LeagueData.json" into the league's table.
void LeagueDataJsonToDb();

}  // namespace velmora
