/*
 * Plays sounds through one SDL device and a shared mixer, and keeps each player's own record of
 * what is sounding. AudioClip::Load reads a file's format only; the samples follow at the first
 * play with an open device. Each playing becomes a voice whose controls are shared with the mixer,
 * so that volume, pause and stop reach a sound already under way. OnUpdate drops a voice when its
 * own clock passes the clip's length, so IsPlaying and Sounding also work in silence.
 */
#include "engine/audio/audio.h"

#include <SDL.h>

#include "engine/audio/mixer.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/frame.h"
#include "engine/host/files.h"

namespace engine {

// Shared by all clips of the same path. The length is known from loading on, while the wave stays
// null until the samples are first needed.
struct AudioData {
  Files::Path file;
  float seconds;
  std::shared_ptr<const Wave> wave;
};

// One playing of a clip. It keeps its own time, so that the game behaves alike with and without a device.
struct AudioVoice {
  AudioClip clip;
  float volume;
  float pitch;
  bool oneShot;
  bool looping;
  bool paused = false;
  float elapsed = 0;
  // Never null: a voice without a device keeps this unused set, so the setters need no check.
  std::shared_ptr<Mixer::Controls> controls = std::make_shared<Mixer::Controls>();
};

namespace {

constexpr int kBufferFrames = 512;
// A pitch of 0 would stop a voice's clock and keep it for ever. At this limit a clip of 1 second
// lasts 20.
constexpr float kLowestPitch = 0.05f;

SDL_AudioDeviceID g_Device = 0;

// SDL calls this on its own audio thread and gives the size in bytes: 4096 bytes are 1024 float
// samples.
void FillBuffer(void*, Uint8* bytes, int size) {
  Immortal<Mixer>().Mix({reinterpret_cast<float*>(bytes), size_t(size) / sizeof(float)});
}

// A failed read is not remembered: it returns null, and the next play tries and logs again.
std::shared_ptr<const Wave> Samples(AudioData& data) {
  if (data.wave) return data.wave;
  if (auto wave = ReadWave(data.file)) {
    data.wave = std::make_shared<const Wave>(std::move(*wave));
  } else {
    Log::Error("cannot read the sound {}", data.file.string());
  }
  return data.wave;
}

}  // namespace

bool Audio::Open() {
  if (g_Device) return true;
  const SDL_AudioSpec wanted{.freq = Mixer::kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = WaveFormat::kChannels,
                             .samples = kBufferFrames,
                             .callback = FillBuffer};
  // No format changes are allowed, so SDL converts for the device if it must and FillBuffer can
  // rely on floats.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) g_Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (!g_Device) Log::Warning("no sound device, playing in silence: {}", SDL_GetError());
  // SDL opens a device paused; without this the callback would never run.
  SetSuspended(false);
  return g_Device != 0;
}

void Audio::Close() {
  if (!g_Device) return;
  // Cleared in the same step, so that later plays run in silence. Closing ends the callback before
  // the mixer drops its voices.
  SDL_CloseAudioDevice(std::exchange(g_Device, 0));
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  Immortal<Mixer>().StopAll();
}

float Audio::MasterVolume() { return Immortal<Mixer>().MasterVolume(); }

void Audio::SetMasterVolume(float volume) { Immortal<Mixer>().SetMasterVolume(Clamp01(volume)); }

void Audio::SetSuspended(bool suspended) {
  if (g_Device) SDL_PauseAudioDevice(g_Device, suspended);
}

AudioClip AudioClip::Load(const std::string& path) {
  // The cache holds weak pointers: clips alive at the same time share one entry, and the data is
  // freed with the last of them. A later load then reads the file again.
  auto& loaded = Immortal<std::unordered_map<std::string, std::weak_ptr<AudioData>>>()[path];
  AudioClip clip;
  clip.m_Data = loaded.lock();
  if (clip) return clip;

  const Files::Path file = Files::AssetFolder() / (path + ".wav");
  if (const auto format = ReadWaveFormat(file)) {
    loaded = clip.m_Data = std::make_shared<AudioData>(file, format->Seconds());
  } else if (Files::Exists(file)) {
    // Only a damaged file is logged. A missing one quietly gives an empty clip, which Start
    // ignores.
    Log::Error("the sound {} is damaged", file.string());
  }
  return clip;
}

std::string AudioClip::Name() const { return m_Data ? m_Data->file.stem().string() : ""; }

float AudioClip::Length() const { return m_Data ? m_Data->seconds : 0; }

AudioPlayer::AudioPlayer() = default;

AudioPlayer::~AudioPlayer() { Stop(); }

AudioPlayer& AudioPlayer::SetClip(AudioClip clip) {
  StopClip();
  m_Clip = std::move(clip);
  return *this;
}

AudioPlayer& AudioPlayer::SetVolume(float volume) {
  m_Volume = Clamp01(volume);
  // The voice keeps the volume it was started with, so changes do not pile up: 0.5 under a player
  // volume of 0.8 gives 0.4, and 0.5 again once the player is back at 1.
  for (const auto& voice : m_Voices) voice->controls->volume = voice->volume * m_Volume;
  return *this;
}

AudioPlayer& AudioPlayer::SetPitch(float pitch) {
  // Holds for voices started from now on; those already sounding keep their pitch.
  m_Pitch = std::max(kLowestPitch, pitch);
  return *this;
}

AudioPlayer& AudioPlayer::SetLooping(bool looping) {
  m_Looping = looping;
  return *this;
}

void AudioPlayer::Play() {
  StopClip();
  Start(m_Clip, 1, false);
}

void AudioPlayer::PlayOneShot(const AudioClip& clip, float volume) { Start(clip, std::max(0.f, volume), true); }

void AudioPlayer::Start(const AudioClip& clip, float volume, bool oneShot) {
  if (!clip) return;
  // A one-shot never loops, even on a looping player, as nothing but Stop would end it.
  auto voice = std::make_unique<AudioVoice>(clip, volume, m_Pitch, oneShot, m_Looping && !oneShot);
  // Without a device or readable samples the voice is still added, and runs its time unheard.
  if (const auto wave = g_Device ? Samples(*clip.m_Data) : nullptr) {
    voice->controls = Immortal<Mixer>().Play(wave, volume * m_Volume, m_Pitch, voice->looping);
  }
  m_Voices.push_back(std::move(voice));
}

void AudioPlayer::Stop() {
  for (const auto& voice : m_Voices) voice->controls->stopped = true;
  m_Voices.clear();
}

void AudioPlayer::StopClip() {
  // Play stops the previous clip before it starts one, so there is at most one voice that is not a
  // one-shot, and the first match is enough.
  const auto voice = std::ranges::find(m_Voices, false, &AudioVoice::oneShot);
  if (voice == m_Voices.end()) return;
  (*voice)->controls->stopped = true;
  m_Voices.erase(voice);
}

void AudioPlayer::SetPaused(bool paused) {
  for (const auto& voice : m_Voices) voice->controls->paused = voice->paused = paused;
}

bool AudioPlayer::IsPlaying() const {
  // Counts the player's own clip only: one-shots are left out, and a paused clip is not playing.
  return std::ranges::any_of(m_Voices, [](const auto& voice) { return !voice->oneShot && !voice->paused; });
}

std::vector<std::string> AudioPlayer::Sounding() const {
  std::vector<std::string> names;
  for (const auto& voice : m_Voices) {
    if (!voice->paused) names.push_back(voice->clip.Name());
  }
  return names;
}

void AudioPlayer::OnUpdate() {
  for (const auto& voice : m_Voices) {
    // The clock runs at the voice's pitch: a clip of 2 seconds at pitch 2 is over after 1. A
    // looping voice does not advance, so it stays until it is stopped.
    if (!voice->paused && !voice->looping) voice->elapsed += Time::RealDelta() * voice->pitch;
  }
  // The device runs a little behind, and plays the last of a voice out by itself.
  std::erase_if(m_Voices, [](const auto& voice) { return voice->elapsed >= voice->clip.Length(); });
}

}  // namespace engine
