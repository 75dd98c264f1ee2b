/*
 * Checks the sound code at three levels: the mixer by the samples it writes, the baked sound files
 * by their loudness, and the player by how long its sounds last. The mixer tests use waves of one
 * constant level, so each expected sample is a plain product of level and volumes. The file tests
 * read one baked wave for each source score and measure it in decibels below full scale.
 */
#include <gmock/gmock.h>

#include "engine/audio/mixer.h"
#include "engine/engine.h"
#include "engine/host/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::ElementsAre;

constexpr int kChannels = WaveFormat::kChannels;

std::shared_ptr<const Wave> Steady(size_t frames, std::int16_t level) {
  return std::make_shared<Wave>(WaveFormat{Mixer::kSampleRate, frames}, std::vector(frames * kChannels, level));
}

std::vector<float> Listen(Mixer& mixer, size_t frames) {
  std::vector<float> buffer(frames * kChannels);
  mixer.Mix(buffer);
  return buffer;
}

TEST(Mixer, AppliesPitchAndVolumesAndHoldsAPausedSoundInPlace) {
  Mixer mixer;
  mixer.SetMasterVolume(0.5f);
  const auto controls = mixer.Play(Steady(100, 16384), 0.5f, 2, false);
  // 16384 is half of full scale. Half of that for the sound and half again for the master volume
  // gives 0.125.
  EXPECT_THAT(Listen(mixer, 10), Each(0.125f));
  controls->paused = true;
  // A pause does not cut the sound off but fades it within these ten frames, which avoids a click.
  const auto fading = Listen(mixer, 10);
  EXPECT_GT(fading.front(), fading.back());
  EXPECT_THAT(Listen(mixer, 100), Each(0));
  controls->paused = false;
  Listen(mixer, 10);
  // At double pitch the 100 frames last for 50. Ten were heard, ten went into the fade out and ten
  // into the fade in, so 20 are left at full level.
  EXPECT_EQ(std::ranges::count(Listen(mixer, 100), 0.125f), 20 * kChannels);
}

TEST(Mixer, LoopsWithoutAGapUntilStoppedAndNeverOverflows) {
  Mixer mixer;
  // At a pitch of 1.3 the reading position does not land evenly on the end of seven frames. A gap
  // at the seam would show as a sample other than 0.25.
  const auto loop = mixer.Play(Steady(7, 8192), 1, 1.3f, true);
  EXPECT_THAT(Listen(mixer, 100), Each(0.25f));
  // Eight sounds at about 0.92 add up to more than 7. The mixer must hold the sum just below or at
  // 1.
  for (int i = 0; i < 8; ++i) mixer.Play(Steady(10, 30000), 1, 1, false);
  EXPECT_THAT(Listen(mixer, 10), Each(testing::AllOf(testing::Gt(0.9f), testing::Le(1))));
  loop->stopped = true;
  Listen(mixer, 10);
  EXPECT_THAT(Listen(mixer, 10), Each(0));
}

class Sounds : public testing::Test {
 protected:
  Sounds() { Files::SetApplicationName("velmora"); }

  // Every score of a source folder, as it was baked.
  static std::map<std::string, Wave> Baked(const char* source, const char* output) {
    std::map<std::string, Wave> waves;
    for (const auto& score : fs::directory_iterator(fs::path(VELMORA_SOURCE_DIR) / "assets/sounds" / source)) {
      const std::string name = score.path().stem();
      // value() throws when a score has no readable wave, so a sound that was not baked fails the
      // test.
      waves[name] = ReadWave(Files::AssetFolder() / "Sounds" / output / (name + ".wav")).value();
    }
    // An empty folder would let the loops of the callers pass without checking a sound.
    EXPECT_FALSE(waves.empty());
    return waves;
  }

  // Full scale is 0 and quieter levels are negative. Silence gives minus infinity, which passes an
  // upper limit and fails a lower one.
  static double Decibels(double level) { return 20 * std::log10(level / INT16_MAX); }
  static double Peak(std::span<const std::int16_t> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    // The signs turn both values into int. The lowest sample, -32768, can then be negated without
    // overflow, and max gets two arguments of one type.
    return Decibels(std::max(-low, +high));
  }
  static double Loudness(std::span<const std::int16_t> samples) {
    double energy = 0;
    for (const double sample : samples) energy += sample * sample;
    return Decibels(std::sqrt(energy / double(samples.size())));
  }
};

TEST_F(Sounds, EveryEffectIsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
  for (const auto& [name, wave] : Baked("sfx", "Sfx")) {
    const std::span samples(wave.samples);
    EXPECT_LT(Peak(samples), -2) << name;
    EXPECT_GT(Loudness(samples), -36) << name;
    // The first and the last frame must be almost silent, as a jump from or to nothing is heard as
    // a click.
    EXPECT_LT(Peak(samples.first(kChannels)), -50) << name;
    EXPECT_LT(Peak(samples.last(kChannels)), -50) << name;
  }
}

TEST_F(Sounds, TheMusicIsLongUnclippedNeverSilentAndSeamless) {
  for (const auto& [name, wave] : Baked("bgm", "Bgm")) {
    const std::span samples(wave.samples);
    EXPECT_GE(wave.format.Seconds(), 30) << name;
    EXPECT_LT(Peak(samples), -2) << name;
    const size_t second = size_t(wave.format.sampleRate) * kChannels;
    // Looks at whole seconds, so that a quiet stretch cannot hide in the average of the piece. A
    // remainder shorter than a second is not measured.
    for (size_t start = 0; start + second <= samples.size(); start += second) {
      EXPECT_GT(Loudness(samples.subspan(start, second)), -36) << name << " at second " << start / second;
    }
    for (int channel = 0; channel < kChannels; ++channel) {
      // When the music loops, the first frame follows the last. A large step between them in
      // either channel would be heard at the seam.
      EXPECT_LT(Decibels(std::abs(samples[channel] - samples.last(kChannels)[channel])), -40) << name;
    }
  }
}

TEST_F(Sounds, APlayerKeepsTimeWithAndWithoutADevice) {
  EXPECT_FALSE(AudioClip::Load("Sounds/Sfx/Nothing"));
  const auto clip = AudioClip::Load("Sounds/Sfx/Done");
  auto& player = Node::Create("Speaker").Add<AudioPlayer>();
  // Lets a share of the clip's length at normal pitch go by in 20 small steps.
  const auto runShare = [&](float share) {
    for (int i = 0; i < 20; ++i) Frame::Step(clip.Length() * share / 20);
  };

  for (const std::string driver : {"none", "dummy"}) {
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    EXPECT_EQ(Audio::Open(), driver == "dummy");
    player.SetClip(clip).SetPitch(1).Play();
    // The new pitch applies to the one-shot, while the clip already playing keeps its own. After
    // 0.4 of the length the one-shot stands at 0.8; after 0.8 it has ended and the clip is still
    // sounding.
    player.SetPitch(2).PlayOneShot(clip);
    runShare(0.4f);
    player.Pause();
    // A whole clip length passes during the pause. Both sounds must still be there afterwards, so
    // paused time does not count.
    runShare(1);
    player.Resume();
    EXPECT_THAT(player.Sounding(), ElementsAre("Done", "Done"));
    runShare(0.4f);
    EXPECT_THAT(player.Sounding(), ElementsAre("Done"));
    runShare(0.4f);
    EXPECT_FALSE(player.IsPlaying());
    Audio::Close();
  }
}

}  // namespace
}  // namespace engine
