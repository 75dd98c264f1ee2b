#include <benchmark/benchmark.h>

#include "figures.h"
#include "game_setup.h"
#include "measure.h"
#include "support/scratch_folder.h"
#include "ui/screens/screen_manager.h"

namespace velmora::bench {
namespace {

const Target kChallengePage{"opening the CHALLENGE page, slowest, logic only", "ms", Bound::AtMost, 33};
const Target kDailyReward{"opening DailyReward, slowest, logic only", "ms", Bound::AtMost, 33};

constexpr int kRounds = 5;
// How long a tab takes to slide in.
constexpr int kFramesOfASlide = 30;
constexpr int kFramesAtHome = 60;
constexpr int kPatientFrames = 600;

// Offers come up at home now and then, as they do for a player.
void CloseScreens(Driver& driver) {
  for (int tries = 0; !driver.TopScreen().empty(); ++tries) {
    if (tries > 20) throw std::runtime_error("cannot close " + driver.TopScreen());
    driver.Back();
    driver.Wait(0.5f);
  }
}

/// The calendar of the daily challenge lays out its month each time its tab is selected: its opening counts the logic
/// of the tab's slide. The daily reward's popup counts from the tap until it takes input.
void DailyPages(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    Guarded(state, {&kChallengePage, &kDailyReward}, [&] {
      const ChildResult result = InChild([](Figures& figures) {
        const ScratchFolder folder;
        Driver driver;
        BootAtHome(driver, folder / "data");
        // Past the tutorial, with today's free ticket had: the page opens as it does on most days.
        User::data->is_DC_tutorial_completed = true;
        User::data->last_time_receive_free_ticket = Clock::Now();
        double slowest = 0;
        for (int round = 0; round < kRounds; ++round) {
          CloseScreens(driver);
          driver.Tap("ChallengeTab");
          double opening = 0;
          for (int frame = 0; frame < kFramesOfASlide; ++frame) opening += Milliseconds([&] { driver.Step(); });
          slowest = std::max(slowest, opening);
          CloseScreens(driver);
          driver.Tap("HomeTab");
          driver.Step(kFramesAtHome);
        }
        figures["open_challenge_ms"] = slowest;

        slowest = 0;
        for (int round = 0; round < kRounds; ++round) {
          CloseScreens(driver);
          driver.Tap("DailyReward");
          double opening = 0;
          for (int frame = 0; driver.TopScreen().empty() || !ScreenManager::TakesInput(); ++frame) {
            if (frame > kPatientFrames) throw std::runtime_error("the daily reward did not open");
            opening += Milliseconds([&] { driver.Step(); });
          }
          slowest = std::max(slowest, opening);
        }
        figures["open_daily_reward_ms"] = slowest;
        if (!driver.Errors().empty()) throw std::runtime_error("an error was logged: " + driver.Errors().front());
        driver.Quit();
      });
      for (const auto& [name, value] : result.figures) state.counters[name] = value;
      Report(kChallengePage, result.figures.at("open_challenge_ms"));
      Report(kDailyReward, result.figures.at("open_daily_reward_ms"));
    });
  }
}
BENCHMARK(DailyPages)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora::bench
