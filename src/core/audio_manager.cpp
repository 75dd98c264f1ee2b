/*
 * Plays music on one player and effects on another, with clips loaded on first use into a
 * dictionary that both share. The static calls go through the singleton. Calls that start, pause
 * or stop music first cancel a running fade or switch, so that two of them do not fight over the
 * volume. The scale of the last music call is kept, which lets the volume be worked out again when
 * the setting changes.
 */
#include "core/audio_manager.h"

#include "core/user_settings.h"

namespace velmora {
namespace {

constexpr char kBgmPath[] = "Sounds/Bgm";
constexpr char kSfxPath[] = "Sounds/Sfx";
constexpr char kButtonTapSfx[] = "sfx_button_tap";
constexpr float kFadeOutTime = 0.25f;
constexpr float kFadeInTime = 0.5f;
constexpr float kPauseFadeTime = 3;

}  // namespace

AudioManager::AudioManager()
    : m_BgmSource(node.Child("Bgm").Add<AudioPlayer>().SetLooping(true)),
      m_SfxSource(node.Child("Sfx").Add<AudioPlayer>()) {}

void AudioManager::PlaySfx(const std::string& audioName, float volumeScale, bool oneShot, bool isLoop) {
  if (!instance) return;
  const AudioClip& clip = instance->CacheClip(kSfxPath, audioName);
  const float volume = UserSettings::data->SfxVolume * volumeScale;
  AudioPlayer& player = instance->m_SfxSource->SetVolume(volume);
  if (oneShot) {
    player.PlayOneShot(clip, volume);
  } else {
    // Looping is set on each such play, so an earlier looped effect does not leave it on for this
    // one.
    player.SetLooping(isLoop).SetClip(clip).Play();
  }
}

void AudioManager::PlayRandomSfx(const std::vector<std::string>& names, float volumeScale) {
  if (!names.empty()) PlaySfx(Random::Pick(names), volumeScale);
}

void AudioManager::PlayButtonTapSfx() { PlaySfx(kButtonTapSfx); }

void AudioManager::StopSfx() {
  if (instance) instance->m_SfxSource->Stop();
}

void AudioManager::PlayBgm(const std::string& audioName, float volumeScale) {
  if (!instance) return;
  instance->CancelFades();
  instance->m_BgmVolumeScale = volumeScale;
  const AudioClip& clip = instance->CacheClip(kBgmPath, audioName);
  AudioPlayer& player = instance->m_BgmSource->SetVolume(instance->MusicVolume());
  if (player.Clip() != clip) player.SetClip(clip);
  if (!player.IsPlaying()) player.Play();
}

void AudioManager::PlayBgmFadeVolume(const std::string& audioName, float volumeScale) {
  if (!instance) return;
  const AudioClip& clip = instance->CacheClip(kBgmPath, audioName);
  // Also covers a return to the old music during its fade-out: its clip is still on the player, so
  // PlayBgm cancels the switch and restores the volume at once.
  if (instance->m_BgmSource->Clip() == clip) return PlayBgm(audioName, volumeScale);
  instance->CancelFades();
  instance->m_BgmVolumeScale = volumeScale;
  instance->m_MusicSwitch = instance->StartTask(instance->CoSwitchMusic(clip));
}

void AudioManager::PauseBGMFade() {
  if (!instance) return;
  instance->CancelFades();
  instance->FadeMusic(0, kPauseFadeTime);
}

void AudioManager::StopBgm() {
  if (!instance) return;
  instance->CancelFades();
  instance->m_BgmSource->Stop();
}

void AudioManager::UpdateVolume() {
  if (!instance) return;
  // A fade that went on would end at the old setting's volume.
  instance->m_tweenBGMFade.Kill();
  instance->m_BgmSource->SetVolume(instance->MusicVolume());
}

void AudioManager::CacheBgm(const std::string& audioName) {
  if (instance) instance->CacheClip(kBgmPath, audioName);
}

void AudioManager::CacheSfx(const std::string& audioName) {
  if (instance) instance->CacheClip(kSfxPath, audioName);
}

float AudioManager::GetLength(const std::string& audioName) {
  // The contains test comes first because operator[] would insert an empty clip, which CacheClip
  // would then take for a loaded one.
  return instance && instance->m_AudioDict.contains(audioName) ? instance->m_AudioDict[audioName].Length() : 0;
}

// The key leaves out the folder, so a name must be unique across music and effects. A failed load
// keeps its empty entry and is not tried again. References into a std::map survive later
// insertions, so the result stays valid as more clips are cached.
const AudioClip& AudioManager::CacheClip(std::string_view folder, const std::string& audioName) {
  const auto [entry, isNew] = m_AudioDict.try_emplace(audioName);
  if (isNew) {
    const std::string path = fmt::format("{}/{}", folder, audioName);
    entry->second = AudioClip::Load(path);
    if (!entry->second) Log::Error("audioclip not found {}", path);
  }
  return entry->second;
}

// A scale of 0.5 at a setting of 0.8 gives 0.4.
float AudioManager::MusicVolume() const { return m_BgmVolumeScale * UserSettings::data->BgmVolume; }

// Both have to end: the routine could still start its clip, and a tween could still move the
// volume.
void AudioManager::CancelFades() {
  m_MusicSwitch.Stop();
  m_tweenBGMFade.Kill();
}

Tween AudioManager::FadeMusic(float to, float time) {
  // Starts from the present volume, so a fade that replaces a cancelled one does not jump.
  return m_tweenBGMFade =
             Tweens().Value(m_BgmSource->Volume(), to, time, [this](float volume) { m_BgmSource->SetVolume(volume); });
}

// The clip is taken by value, so the coroutine owns its copy across the wait.
Routine AudioManager::CoSwitchMusic(AudioClip clip) {
  if (m_BgmSource->IsPlaying()) co_await FadeMusic(0, kFadeOutTime);
  // Silent before Play, so the new music is not heard at the old volume. The target is read after
  // the fade-out, and a target of 0 needs no fade-in.
  m_BgmSource->SetVolume(0).SetClip(clip).Play();
  if (MusicVolume() != 0) FadeMusic(MusicVolume(), kFadeInTime).Eased(Ease::InQuart);
}

void ButtonAudio::OnWake() { node.Get<Button>()->onClick.Add(this, AudioManager::PlayButtonTapSfx); }

void ToggleAudio::OnWake() {
  node.Get<Toggle>()->onChanged.Add(this, [](bool on) {
    // When one toggle goes off as another goes on, only the second sounds.
    if (on) AudioManager::PlayButtonTapSfx();
  });
}

}  // namespace velmora
