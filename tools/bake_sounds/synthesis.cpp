/*
 * Renders a score into stereo samples, scaled to the peak it asks for. Synthesize makes one buffer
 * that reaches past the last note, and Orchestra fills it with the voices of the sound font. The
 * bubble and air generators then add their notes on top, so they must come second. The finished
 * mix is softened, then folded into a loop or trimmed and faded, and scaled last, because each of
 * those steps can change the peak.
 */
#include "synthesis.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <stdexcept>

namespace sounds {
namespace {

using Samples = std::vector<float>;
constexpr double kPi = std::numbers::pi;
// Room after the last note for releases and reverb to ring out.
constexpr double kTailSeconds = 3;
constexpr double kAttackSeconds = 0.002;
constexpr double kSoftenAboveHertz = 5000;
constexpr double kFadeShare = 0.3;  // Of an effect's length.
// About 42 decibels below the peak; a quieter end is cut off.
constexpr float kAudibleShare = 0.008f;
// These put the generators on a par with the sound font's instruments at the same velocity.
constexpr double kBubbleGain = 0.3;
constexpr double kAirGain = 0.45;

// Counts frames, not samples: an index into the interleaved buffer needs this times kChannels.
size_t Frames(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

double Hertz(const Note& note, double progress) {
  // Key 69 is 440 Hz and twelve keys make an octave, so key 57 gives 220 Hz. Interpolating keys
  // instead of frequencies makes a glide even to the ear.
  return 440 * std::exp2((std::lerp(note.key, note.glideTo, progress) - 69) / 12);
}

// Mixes in `wave`, which is asked for each sample with the note's progress from 0 to 1.
void AddWave(Samples& mix, const Voice& voice, const Note& note, const std::function<double(double)>& wave) {
  const size_t first = Frames(note.start);
  const size_t count = Frames(note.length);
  // Squared, so velocity 64 plays at about a quarter of full amplitude.
  const double loudness = std::pow(note.velocity / 127.0, 2);
  for (size_t i = 0; i < count; ++i) {
    // A ramp of 2 ms, about 88 frames, avoids a click at the start.
    const double attack = std::min(1.0, static_cast<double>(i) / (kAttackSeconds * kSampleRate));
    const double value = wave(static_cast<double>(i) / static_cast<double>(count)) * attack * loudness;
    // There is no bounds check: the mix must reach past the note's end, which Synthesize sees to.
    // Panning only turns down the far side, so a pan of 0.5 leaves the right at 1 and the left at
    // 0.5.
    mix[(first + i) * kChannels] += static_cast<float>(value * std::min(1.0, 1 - voice.pan));
    mix[(first + i) * kChannels + 1] += static_cast<float>(value * std::min(1.0, 1 + voice.pan));
  }
}

// A sine that dies away while it glides: pops, drops and thumps.
void AddBubble(Samples& mix, const Voice& voice, const Note& note) {
  double phase = 0;
  AddWave(mix, voice, note, [&](double progress) {
    // The phase is summed up sample by sample because the frequency changes; working it out from
    // the time alone would bend the glide. The square root hurries the glide: a quarter of the way
    // through the note, half of it is done.
    phase += 2 * kPi * Hertz(note, std::sqrt(progress)) / kSampleRate;
    return kBubbleGain * (std::sin(phase) + 0.12 * std::sin(2 * phase)) * std::pow(1 - progress, 2);
  });
}

// Noise through a band filter at the note's pitch, swelling and fading: whooshes and rustles.
void AddAir(Samples& mix, const Voice& voice, const Note& note) {
  constexpr double kDamping = 0.6;
  // Seeded with the key, so that the same score gives the same noise on every run.
  std::minstd_rand noise(note.key);
  double low = 0, band = 0, smooth = 0;
  AddWave(mix, voice, note, [&](double progress) {
    // The coefficient of a state variable filter, about 0.142 at 1000 Hz. `low` and `band` are its
    // memory and must outlive each call, which is why they stand outside the lambda.
    const double tuning = 2 * std::sin(kPi * Hertz(note, progress) / kSampleRate);
    const double white = 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
    low += tuning * band;
    band += tuning * (white - low - kDamping * band);
    smooth += std::min(1.0, tuning * 2) * (band - smooth);
    // A low note lets through a narrower band and so less noise; the division by the root makes up
    // for it. The envelope is 0 at both ends and highest at about 0.37 of the note.
    return kAirGain * smooth / std::sqrt(tuning) * std::pow(std::sin(kPi * std::pow(progress, 0.7)), 2);
  });
}

// The voices that the sound font plays, each on a channel of its own.
class Orchestra {
 public:
  Orchestra(const std::string& soundFont, double reverb) : m_Reverb(reverb) {
    fluid_settings_setnum(m_Settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(m_Settings.get(), "synth.gain", 1);
    // Every voice takes a channel, so this is also the most voices a score can have; one more
    // fails in Add.
    fluid_settings_setint(m_Settings.get(), "synth.midi-channels", 64);
    fluid_settings_setint(m_Settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(m_Settings.get(), "synth.lock-memory", 0);
    fluid_settings_setnum(m_Settings.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(m_Settings.get(), "synth.reverb.damp", 0.5);
    // Created only after the settings above, which it reads as it is made.
    m_Synth.reset(new_fluid_synth(m_Settings.get()));
    m_Font = fluid_synth_sfload(m_Synth.get(), soundFont.c_str(), 0);
    if (m_Font == FLUID_FAILED) throw std::runtime_error("cannot load the sound font " + soundFont);
  }

  void Add(const Voice& voice) {
    constexpr int kDrumBank = 128, kPanControl = 10, kReverbControl = 91;
    fluid_synth_t* synth = m_Synth.get();
    const int channel = m_Channels++;
    if (fluid_synth_program_select(synth, channel, m_Font, voice.source == Source::Drums ? kDrumBank : 0,
                                   voice.program) == FLUID_FAILED) {
      throw std::runtime_error("too many voices, or an instrument that the sound font lacks");
    }
    // Maps a pan of -1, 0 and 1 to 1, 64 and 127.
    fluid_synth_cc(synth, channel, kPanControl, static_cast<int>(64 + 63 * voice.pan));
    fluid_synth_cc(synth, channel, kReverbControl, static_cast<int>(127 * m_Reverb));
    for (const Note& note : voice.notes) {
      if (note.glideTo != note.key) throw std::runtime_error("only bubble and air can glide");
      // Only queued here. The map sorts the events of all voices by frame, which Play relies on.
      m_Events.emplace(Frames(note.start), Event{channel, note.key, note.velocity});
      // A little early, so that it cannot end a repeat of the same key.
      m_Events.emplace(Frames(note.start + note.length * 0.98), Event{channel, note.key, 0});
    }
  }

  void Play(Samples& into) {
    size_t done = 0;
    // Renders up to the given frame, so that each event takes effect exactly there. The left and
    // right channels share one buffer, at offsets 0 and 1 with a stride of 2.
    const auto playUntil = [&](size_t frame) {
      float* out = into.data() + done * kChannels;
      fluid_synth_write_float(m_Synth.get(), static_cast<int>(frame - done), out, 0, kChannels, out, 1, kChannels);
      done = frame;
    };
    for (const auto& [frame, event] : m_Events) {
      playUntil(frame);
      fluid_synth_noteon(m_Synth.get(), event.channel, event.key, event.velocity);
    }
    // Renders what rings on after the last event, to the end of the buffer.
    playUntil(into.size() / kChannels);
  }

 private:
  struct Event {
    int channel;
    int key;
    int velocity;  // 0 ends the note.
  };

  // Declared before the synth so that it is destroyed after it, as FluidSynth requires.
  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> m_Settings{new_fluid_settings(),
                                                                            delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> m_Synth{nullptr, delete_fluid_synth};
  std::multimap<size_t, Event> m_Events;
  double m_Reverb;
  int m_Font = 0;
  int m_Channels = 0;
};

double EndOfLastNote(const Score& score) {
  // Starting from the loop's length keeps the mix at least as long as the loop, so FoldIntoLoop
  // only ever shortens it.
  double end = score.loopSeconds;
  for (const Voice& voice : score.voices) {
    for (const Note& note : voice.notes) end = std::max(end, note.start + note.length);
  }
  return end;
}

float Peak(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Rolls off the top, where the sound font's bells are shrill.
void Soften(Samples& samples) {
  // About 0.51: each sample moves roughly half of the way from the last output to the input.
  const auto follow = static_cast<float>(1 - std::exp(-2 * kPi * kSoftenAboveHertz / kSampleRate));
  for (int pass = 0; pass < 2; ++pass) {
    // Starts at the second frame and looks back by a whole frame, so left and right never mix.
    for (size_t i = kChannels; i < samples.size(); ++i) {
      samples[i] = std::lerp(samples[i - kChannels], samples[i], follow);
    }
  }
}

void FoldIntoLoop(Samples& samples, double seconds) {
  const size_t size = Frames(seconds) * kChannels;
  // In a loop of 2 seconds, what sounds at 2.5 is added at 0.5. The modulo also wraps a tail that
  // is longer than the loop.
  for (size_t i = size; i < samples.size(); ++i) samples[i % size] += samples[i];
  samples.resize(size);
}

void TrimAndFade(Samples& samples, double maxSeconds) {
  const float audible = Peak(samples) * kAudibleShare;
  size_t frames = samples.size() / kChannels;
  if (maxSeconds > 0) frames = std::min(frames, Frames(maxSeconds));
  while (frames > 0 && std::abs(samples[frames * kChannels - 1]) < audible) --frames;
  samples.resize(frames * kChannels);
  const auto fade = static_cast<size_t>(static_cast<double>(samples.size()) * kFadeShare);
  // Counts back from the end, so the very last sample is multiplied by 0.
  for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

std::vector<float> Synthesize(const Score& score, const std::string& soundFont) {
  Samples mix(Frames(EndOfLastNote(score) + kTailSeconds) * kChannels);
  Orchestra orchestra(soundFont, score.reverb);
  for (const Voice& voice : score.voices) {
    if (voice.source == Source::Melodic || voice.source == Source::Drums) orchestra.Add(voice);
  }
  orchestra.Play(mix);
  for (const Voice& voice : score.voices) {
    for (const Note& note : voice.notes) {
      if (voice.source == Source::Bubble) AddBubble(mix, voice, note);
      if (voice.source == Source::Air) AddAir(mix, voice, note);
    }
  }

  Soften(mix);
  if (score.loopSeconds > 0) {
    FoldIntoLoop(mix, score.loopSeconds);
  } else {
    TrimAndFade(mix, score.maxSeconds);
  }
  const float peak = Peak(mix);
  // Also keeps the division below from blowing up on a mix of nothing.
  if (peak < 1e-4f) throw std::runtime_error("the score is silent");
  // A peak of -8 decibels is an amplitude of about 0.398, whatever the level of the mix was.
  const auto gain = static_cast<float>(std::pow(10, score.peakDecibels / 20) / peak);
  for (float& sample : mix) sample *= gain;
  return mix;
}

}  // namespace sounds
