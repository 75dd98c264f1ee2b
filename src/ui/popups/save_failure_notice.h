#pragma once

namespace velmora {

/// Where every failed write of the game's stores goes, the key-value store's and those of its own SQLite files
/// (StoreFiles): the player is told with a popup once in each scene while writes keep failing, as the scene opens or at
/// its first failed write, and again once every store has saved again. The popup lies over the screen that was open
/// without hiding it, so that what runs there (a wheel that spins, a reward that flies) goes on, and every screen
/// keeps its way out; a screen that opens over it before it is answered (the win screen after a level's last save)
/// brings it back over itself.
namespace SaveFailureNotice {

/// From the boot on. A failure that began before is told in the first scene after it.
void Listen();

}  // namespace SaveFailureNotice

}  // namespace velmora
