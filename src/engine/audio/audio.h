#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// The sound device. Until it is open, and when there is none, everything plays in silence and nothing is decoded.
namespace Audio {

// Logs a warning and returns false when there is no device.
bool Open();
void Close();
float MasterVolume();
void SetMasterVolume(float volume);
// Holds every sound while the application is in the background.
void SetSuspended(bool suspended);

}  // namespace Audio

struct AudioData;
struct AudioVoice;

// A sound among the assets; cheap to copy. Its samples are read when it is first heard and go with its last copy.
class AudioClip {
 public:
  AudioClip() = default;
  // "Sounds/Sfx/Done" is the file Sounds/Sfx/Done.wav. Empty, with nothing logged, when there is none.
  static AudioClip Load(const std::string& path);

  // The last part of its path; "" for an empty clip.
  std::string Name() const;
  // In seconds; 0 for an empty clip.
  float Length() const;

  explicit operator bool() const { return m_Data != nullptr; }
  bool operator==(const AudioClip&) const = default;

 private:
  friend class AudioPlayer;

  std::shared_ptr<AudioData> m_Data;
};

// Plays its clip, and any number of one-shots over it. An empty clip plays nothing. With no device it keeps time all
// the same.
class AudioPlayer : public Component {
 public:
  AudioPlayer();
  ~AudioPlayer() override;

  const AudioClip& Clip() const { return m_Clip; }
  // Stops the clip before.
  AudioPlayer& SetClip(AudioClip clip);
  // 0 to 1; it applies at once, to the one-shots too.
  float Volume() const { return m_Volume; }
  AudioPlayer& SetVolume(float volume);
  // These two apply to what is played from now on. A pitch of 2 is an octave up and twice as fast.
  float Pitch() const { return m_Pitch; }
  AudioPlayer& SetPitch(float pitch);
  bool IsLooping() const { return m_Looping; }
  AudioPlayer& SetLooping(bool looping);

  // From the start.
  void Play();
  // At `volume` times the player's.
  void PlayOneShot(const AudioClip& clip, float volume = 1);
  // These three reach the one-shots too.
  void Stop();
  void Pause() { SetPaused(true); }
  void Resume() { SetPaused(false); }
  // Its clip is sounding: started, not paused and not over.
  bool IsPlaying() const;
  // The names of the clips that sound now, oldest first.
  std::vector<std::string> Sounding() const;

 private:
  void OnUpdate() override;
  void OnDisable() override { Stop(); }
  void SetPaused(bool paused);
  void Start(const AudioClip& clip, float volume, bool oneShot);
  void StopClip();

  AudioClip m_Clip;
  std::vector<std::unique_ptr<AudioVoice>> m_Voices;
  float m_Volume = 1;
  float m_Pitch = 1;
  bool m_Looping = false;
};

}  // namespace engine
