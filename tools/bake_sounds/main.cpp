// Renders one score to a 16-bit WAV file.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "synthesis.h"

namespace {

// Builds the whole file in memory and writes it in one go. One second of stereo sound has 88200
// samples, so the data size is 176400 bytes and the RIFF size 176436.
void WriteWave(const std::string& path, const std::vector<float>& samples) {
  constexpr uint32_t kSampleBytes = 2, kFormatBytes = 16, kHeaderBytesAfterSize = 36, kPlainSamples = 1;
  std::string bytes;
  const auto put = [&bytes](uint32_t value, int size) {
    // Low byte first, as WAV wants, whatever the host's byte order: 44100 in four bytes becomes 44
    // AC 00 00.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
  };
  const auto dataBytes = static_cast<uint32_t>(samples.size() * kSampleBytes);
  bytes += "RIFF";
  put(kHeaderBytesAfterSize + dataBytes, 4);
  bytes += "WAVEfmt ";
  put(kFormatBytes, 4);
  put(kPlainSamples, 2);
  put(sounds::kChannels, 2);
  put(sounds::kSampleRate, 4);
  put(sounds::kSampleRate * sounds::kChannels * kSampleBytes, 4);
  put(sounds::kChannels * kSampleBytes, 2);
  put(8 * kSampleBytes, 2);
  bytes += "data";
  put(dataBytes, 4);
  for (const float sample : samples) {
    // Without the clamp a sample beyond full scale would wrap round to the opposite sign. Negative
    // values keep their two's complement low bytes: -1.0 becomes -32767, written as 01 80.
    put(static_cast<uint32_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX)), kSampleBytes);
  }
  std::ofstream file(path, std::ios::binary);
  // The flush brings a late write error to light here, and a file that did not open fails the same
  // test.
  if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: bake_sounds SOUND_FONT SCORE OUTPUT.wav\n";
    return 2;
  }
  try {
    std::ifstream text(argv[2]);
    if (!text) throw std::runtime_error("cannot be read");
    WriteWave(argv[3], sounds::Synthesize(sounds::ReadScore(text), argv[1]));
  } catch (const std::exception& error) {
    std::cerr << argv[2] << ": " << error.what() << '\n';
    return 1;
  }
}
