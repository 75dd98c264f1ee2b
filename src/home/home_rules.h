#pragma once

// The home scene's own rules on the record.

namespace velmora {

/// Home has set itself up, or its tab is shown again, and its gains are about to play: what its start and its timers
/// changed since the last save (the starter pack's wait, a tutorial seen, the map's position brought into the maps)
/// is kept. Saves.
void KeepHomeSetUp();
/// The starter pack has been offered at home: the next offer waits its cooldown. The home's set-up keeps it.
void StartStarterPackWait();
/// A second of that wait has passed. A tick does not save: the next save keeps it.
void TickStarterPackWait();

}  // namespace velmora
