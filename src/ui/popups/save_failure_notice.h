#pragma once

namespace velmora {

/// Where every failed save of the key-value store goes: the player is told with a popup once in each scene while saves
/// keep failing, as the scene opens or at its first failed save, and again after a save that worked. The popup lies
/// over the screen that was open without hiding it, so that what runs there (a wheel that spins, a reward that flies)
/// goes on, and every screen keeps its way out.
namespace SaveFailureNotice {

/// From the boot on. A failure that began before is told in the first scene after it.
void Listen();

}  // namespace SaveFailureNotice

}  // namespace velmora
