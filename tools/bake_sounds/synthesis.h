#pragma once

#include <string>
#include <vector>

#include "score.h"

namespace sounds {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

// Plays the score into interleaved stereo samples at its peak level. A loop's tail is folded onto its start; any
// other sound is trimmed and faded out.
std::vector<float> Synthesize(const Score& score, const std::string& soundFont);

}  // namespace sounds
