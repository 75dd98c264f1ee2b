/*
 * Reads WAV files by laying their first 44 bytes over a struct. ReadWaveFormat validates the
 * header against the file's size without touching the samples. ReadWave calls it first, sizes its
 * buffer from the result and then reads the samples that follow the header.
 */
#include "engine/audio/wave.h"

#include <bit>
#include <fstream>
#include <string_view>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "the header and the samples are read as they lie");

constexpr size_t kFrameBytes = WaveFormat::kChannels * sizeof(std::int16_t);
constexpr int kPlainSamples = 1;

struct Header {
  char riff[4];
  std::uint32_t fileBytes;
  char waveFormat[8];
  std::uint32_t formatBytes;
  std::uint16_t encoding, channels;
  std::uint32_t sampleRate, bytesPerSecond;
  std::uint16_t frameBytes, sampleBits;
  char data[4];
  std::uint32_t dataBytes;
};
// The file's bytes are copied straight into the struct, so any padding would shift the fields.
static_assert(sizeof(Header) == 44);

// The header's tags have no closing zero, so their length comes from the array's type.
template <size_t Length>
std::string_view Tag(const char (&letters)[Length]) {
  return {letters, Length};
}

}  // namespace

std::optional<WaveFormat> ReadWaveFormat(const std::filesystem::path& file) {
  Header header{};
  if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  const bool tagged = Tag(header.riff) == "RIFF" && Tag(header.waveFormat) == "WAVEfmt " && Tag(header.data) == "data";
  // The rate must be positive as an int, because Seconds divides by it.
  const bool playable = header.encoding == kPlainSamples && header.channels == WaveFormat::kChannels &&
                        header.frameBytes == kFrameBytes && int(header.sampleRate) > 0;
  std::error_code ignored;
  const bool whole =
      header.dataBytes >= kFrameBytes && std::filesystem::file_size(file, ignored) >= sizeof header + header.dataBytes;
  if (!tagged || !playable || !whole) return std::nullopt;
  // The division drops an incomplete last frame: 10 data bytes make 2 frames.
  return WaveFormat{int(header.sampleRate), header.dataBytes / kFrameBytes};
}

std::optional<Wave> ReadWave(const std::filesystem::path& file) {
  const auto format = ReadWaveFormat(file);
  if (!format) return std::nullopt;
  Wave wave{*format, std::vector<std::int16_t>(format->frames * WaveFormat::kChannels)};
  std::ifstream stream(file, std::ios::binary);
  stream.seekg(sizeof(Header));
  stream.read(reinterpret_cast<char*>(wave.samples.data()), std::streamsize(format->frames * kFrameBytes));
  // A read that comes up short sets the stream's fail state, so a partly filled wave is not
  // returned.
  if (!stream) return std::nullopt;
  return wave;
}

}  // namespace engine
