#pragma once

#include <map>

#include "core/singleton.h"

namespace velmora {

/// Plays effects and music by clip name, at the volumes of UserSettings: `AudioManager::PlaySfx("Done")`. Before the
/// manager exists nothing plays. A missing clip is logged once and stays silent.
class AudioManager : public Singleton<AudioManager> {
 public:
  AudioManager();

  /// One-shots overlap; any other effect replaces the last of its kind, and may loop until StopSfx.
  static void PlaySfx(const std::string& audioName, float volumeScale = 1, bool oneShot = true, bool isLoop = false);
  /// One of the names, picked at random.
  static void PlayRandomSfx(const std::vector<std::string>& names, float volumeScale = 1);
  static void PlayButtonTapSfx();
  static void StopSfx();

  /// Starts the music at once. If it is playing already, only its volume changes.
  static void PlayBgm(const std::string& audioName, float volumeScale = 1);
  /// The same, fading the old music out and the new in. The latest music call wins.
  static void PlayBgmFadeVolume(const std::string& audioName, float volumeScale = 1);
  /// Fades the music to silence over 3 s. It plays on, and the next music call brings it back.
  static void PauseBGMFade();
  static void StopBgm();
  /// Applies a changed music setting.
  static void UpdateVolume();

  static void CacheBgm(const std::string& audioName);
  static void CacheSfx(const std::string& audioName);
  /// In seconds; 0 for a clip that has not been cached or played.
  static float GetLength(const std::string& audioName);

  const AudioPlayer& BGM() const { return *m_BgmSource; }
  const AudioPlayer& Sfx() const { return *m_SfxSource; }

 private:
  const AudioClip& CacheClip(std::string_view folder, const std::string& audioName);
  float MusicVolume() const;
  void CancelFades();
  Tween FadeMusic(float to, float time);
  Routine CoSwitchMusic(AudioClip clip);

  Handle<AudioPlayer> m_BgmSource;
  Handle<AudioPlayer> m_SfxSource;
  std::map<std::string, AudioClip> m_AudioDict;
  float m_BgmVolumeScale = 1;
  Tween m_tweenBGMFade;
  RoutineHandle m_MusicSwitch;
};

/// Gives the Button on its node the tap sound.
class ButtonAudio : public Component {
  void OnWake() override;
};

/// Gives the Toggle on its node the tap sound, when it goes on.
class ToggleAudio : public Component {
  void OnWake() override;
};

}  // namespace velmora
