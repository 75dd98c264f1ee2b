#pragma once

// What the win screen pays beyond the level's own rewards, which the level has paid already.

namespace velmora {

struct GameWinData;

/// The win screen's video has been watched: the level's coins, tokens and trophies are paid `extra` more times, as
/// the `xReward` times video's, reported and saved.
void PayWinVideo(const GameWinData& level, int xReward, int extra);

}  // namespace velmora
