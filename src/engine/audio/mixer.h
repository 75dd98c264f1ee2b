#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/wave.h"

namespace engine {

// Adds up the playing sounds, each at its own pitch and volume. The game's thread starts and steers them; the device's
// thread calls Mix.
class Mixer {
 public:
  static constexpr int kSampleRate = 44100;

  // Changes take one buffer to come in, so that they do not click.
  struct Controls {
    std::atomic<float> volume = 1;
    std::atomic<bool> paused = false;
    std::atomic<bool> stopped = false;
  };

  // The sound plays to its end, or until stopped, whether or not its controls are kept.
  std::shared_ptr<Controls> Play(std::shared_ptr<const Wave> wave, float volume, float pitch, bool looping);
  float MasterVolume() const { return m_MasterVolume; }
  void SetMasterVolume(float volume) { m_MasterVolume = volume; }
  void StopAll();

  // Fills a stereo buffer. However many sounds overlap, it stays within -1 to 1.
  void Mix(std::span<float> buffer);

 private:
  struct Track {
    std::shared_ptr<const Wave> wave;
    std::shared_ptr<Controls> controls;
    double position;  // In the wave's frames.
    double step;
    float gain;
    bool looping;
  };

  // Returns false once the track is over.
  bool AddTrack(Track& track, std::span<float> buffer) const;

  std::mutex m_Mutex;
  std::vector<Track> m_Tracks;
  std::atomic<float> m_MasterVolume = 1;
};

}  // namespace engine
