#pragma once

namespace velmora {

/// Moves what older versions of the game left behind into the record, and saves. It runs at every start.
void MigrationData();

}  // namespace velmora
