/*
 * Mixes the playing tracks into one stereo float buffer. Play appends a track and returns controls
 * that it shares with that track. Mix reads those atomics once per track and buffer, so steering a
 * sound takes no lock; the mutex guards only the track list. Each track steps a fractional
 * position through its wave, and the sum is limited last.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kChannels = WaveFormat::kChannels;
constexpr float kFullScale = 32768;
// Samples above this level are bent towards 1 instead of being cut off.
constexpr float kKnee = 0.75f;

// The curve leaves the knee with slope 1, so there is no corner in it. A sum of 1.5 is 0.75 over,
// and 0.75 + 0.25 * tanh(3) gives about 0.999.
float Limited(float sample) {
  const float over = std::abs(sample) - kKnee;
  return over <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(over / (1 - kKnee)), sample);
}

}  // namespace

std::shared_ptr<Mixer::Controls> Mixer::Play(std::shared_ptr<const Wave> wave, float volume, float pitch,
                                             bool looping) {
  auto controls = std::make_shared<Controls>();
  controls->volume = volume;
  // Wave frames per output frame: a 22050 Hz wave at pitch 1 steps by 0.5, at pitch 2 by 1.
  const double step = double(pitch) * wave->format.sampleRate / kSampleRate;
  const std::scoped_lock lock(m_Mutex);
  m_Tracks.push_back({std::move(wave), controls, 0, step, volume * m_MasterVolume, looping});
  return controls;
}

void Mixer::StopAll() {
  const std::scoped_lock lock(m_Mutex);
  m_Tracks.clear();
}

void Mixer::Mix(std::span<float> buffer) {
  std::ranges::fill(buffer, 0);
  const std::scoped_lock lock(m_Mutex);
  for (auto track = m_Tracks.begin(); track != m_Tracks.end();) {
    track = AddTrack(*track, buffer) ? track + 1 : m_Tracks.erase(track);
  }
  std::ranges::transform(buffer, buffer.begin(), Limited);
}

bool Mixer::AddTrack(Track& track, std::span<float> buffer) const {
  const bool stopped = track.controls->stopped;
  const bool held = stopped || track.controls->paused;
  const float from = track.gain;
  track.gain = held ? 0 : track.controls->volume * m_MasterVolume;
  // A held track gets one more pass that fades it to 0. After that a paused one keeps its place
  // and a stopped one is dropped.
  if (held && from == 0) return !stopped;

  const auto& samples = track.wave->samples;
  const size_t length = track.wave->format.frames;
  const size_t frames = buffer.size() / kChannels;
  for (size_t frame = 0; frame < frames; ++frame, track.position += track.step) {
    if (track.position >= double(length)) {
      if (!track.looping) return false;
      // The remainder is kept rather than reset to 0, so a loop does not drift at fractional
      // steps.
      track.position = std::fmod(track.position, double(length));
    }
    const auto here = size_t(track.position);
    // The last frame blends into the first when looping, otherwise into itself, so the read stays
    // inside the samples.
    const size_t next = here + 1 < length ? here + 1 : track.looping ? 0 : here;
    const auto between = float(track.position - double(here));
    const float gain = std::lerp(from, track.gain, float(frame) / float(frames)) / kFullScale;
    for (size_t channel = 0; channel < kChannels; ++channel) {
      const float first = samples[here * kChannels + channel], second = samples[next * kChannels + channel];
      buffer[frame * kChannels + channel] += gain * std::lerp(first, second, between);
    }
  }
  return !stopped;
}

}  // namespace engine
