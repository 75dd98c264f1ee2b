#pragma once

// The baked sound files: WAV with 16-bit stereo samples and no chunks but the format and the data.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

struct WaveFormat {
  static constexpr int kChannels = 2;

  int sampleRate = 0;
  size_t frames = 0;

  float Seconds() const { return float(frames) / float(sampleRate); }
};

struct Wave {
  WaveFormat format;
  // Left and right in turn.
  std::vector<std::int16_t> samples;
};

// Both give nothing for a file that is missing, cut short, empty or of another kind.
std::optional<WaveFormat> ReadWaveFormat(const std::filesystem::path& file);
std::optional<Wave> ReadWave(const std::filesystem::path& file);

}  // namespace engine
