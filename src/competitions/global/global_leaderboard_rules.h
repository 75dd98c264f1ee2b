#pragma once

// What the global leaderboard keeps in the player record: the place that the game service last gave.

namespace velmora {

/// The game service has told the player's place among all players. Saves.
void KeepGlobalRank(int rank);
/// The players met before badges were kept have been given theirs, once. Saves.
void MarkMissingBadgesDrawn();

}  // namespace velmora
