#include <benchmark/benchmark.h>

#include <numeric>

#include "collection/cards/collection_card_reward.h"
#include "config/registry/data_files.h"
#include "drive/bot.h"
#include "engine/base/strings.h"
#include "figures.h"
#include "game_setup.h"
#include "measure.h"
#include "support/scratch_folder.h"
#include "ui/screens/screen_manager.h"

namespace velmora::bench {
namespace {

const Target kHomeLogic{"logic per frame at home, p99", "ms", Bound::AtMost, 1};
const Target kScreenOpening{"opening a screen, slowest, logic only", "ms", Bound::AtMost, 33};
const Target kDriverAtHome{"driver speed at home", "x real time", Bound::AtLeast, 100};
const Target kDriverInLevels{"driver speed over 100 levels", "x real time", Bound::AtLeast, 100};
const Target kPeakWithoutDrawing{"peak memory without drawing, 100 levels", "MB", Bound::AtMost, 80};
const Target kGrowth{"memory growth from level 20 to 100", "MB", Bound::AtMost, 4};

// The buttons of typical screens, opened from home: the settings, the piggy bank, the lives, an offer, the live
// events' screens that build a row for each of their milestones and the cinema.
constexpr std::array kScreenButtons{"Settings",   "PiggyBank", "LivesPill",       "ItalyDeal",
                                    "SeasonPass", "WinStreak", "StrawberryJuice", "CoffeeCinema"};
// The home's tabs slide in turn while the frames are timed.
constexpr std::array kTabs{"ShopTab", "HomeTab", "LeagueTab", "CollectionTab", "HomeTab"};
// The card album's screens, opened from its tab: the star shop and a set view.
constexpr std::array kAlbumButtons{"StarShop", "Set_fruit"};
constexpr int kRounds = 3;
constexpr int kHomeLevel = 20;
constexpr int kFramesPerTab = 90;
// How long a tab takes to slide in.
constexpr int kFramesOfASlide = 30;
constexpr int kPatientFrames = 600;
constexpr int kLevels = 100;
// From here on the memory is flat; it is sampled every so many levels.
constexpr int kFirstFlatLevel = 20;

// Offers come up at home now and then, as they do for a player.
void CloseScreens(Driver& driver) {
  for (int tries = 0; !driver.TopScreen().empty(); ++tries) {
    if (tries > 20) throw std::runtime_error("cannot close " + driver.TopScreen());
    if (driver.CanTap("Close")) {
      driver.Tap("Close");
    } else if (driver.CanTap("Start")) {
      // An introduction that has no way out but to join, such as the barista cup's.
      driver.Tap("Start");
    } else if (driver.CanTap("Continue")) {
      driver.Tap("Continue");
    } else {
      driver.Back();
    }
    driver.WaitUntil("the screen to close", [] { return ScreenManager::TakesInput(); });
    driver.Wait(0.5f);
  }
  driver.UntilNoScreen();
}

/// At home: the tabs slide and typical screens open and close. Each opening counts the logic from the tap until the
/// screen takes input, or over a tab's slide.
void HomeFrames(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    Guarded(state, {&kHomeLogic, &kScreenOpening, &kDriverAtHome}, [&] {
      const ChildResult result = InChild([](Figures& figures) {
        const ScratchFolder folder;
        Driver driver;
        // A Saturday, when the win streak and the strawberry juice run too.
        BootAtHome(driver, folder / "data", kHomeLevel, DateTime::ParseIso("2025-03-15T10:00:00"));
        std::vector<double> frames;
        const auto step = [&] {
          const double spent = Milliseconds([&] { driver.Step(); });
          frames.push_back(spent);
          return spent;
        };
        const auto opened = [&](const std::string& name, double milliseconds) {
          double& slowest = figures[fmt::format("open_{}_ms", name)];
          slowest = std::max(slowest, milliseconds);
          figures["open_slowest_ms"] = std::max(figures["open_slowest_ms"], milliseconds);
        };
        for (int round = 0; round < kRounds; ++round) {
          for (const char* tab : kTabs) {
            CloseScreens(driver);
            driver.Tap(tab);
            double opening = 0;
            for (int frame = 0; frame < kFramesPerTab; ++frame) {
              const double spent = step();
              if (frame < kFramesOfASlide) opening += spent;
            }
            opened(tab, opening);
          }
        }
        const auto open = [&](const std::string& what, const Callback& request) {
          request();
          double opening = 0;
          for (int frame = 0; driver.TopScreen().empty() || !ScreenManager::TakesInput(); ++frame) {
            if (frame > kPatientFrames) throw std::runtime_error(fmt::format("{} opened no screen", what));
            opening += step();
          }
          opened(driver.TopScreen(), opening);
          CloseScreens(driver);
        };
        for (const char* button : kScreenButtons) open(button, [&] { driver.Tap(button); });
        // The album's page, its shop and set view, and a pack of six cards.
        driver.Tap("CollectionTab");
        driver.Wait(1);
        for (const char* button : kAlbumButtons) open(button, [&] { driver.Tap(button); });
        open("a red pack", [] {
          CollectionCardReward::ClaimReward(PackCardType::Red);
          CollectionCardReward::AddScreenOpenPack(false);
        });
        if (!driver.Errors().empty()) throw std::runtime_error("an error was logged: " + driver.Errors().front());
        figures["logic_p99_ms"] = Percentile(frames, 0.99);
        figures["speed"] =
            double(frames.size()) * Driver::kFrameTime * 1000 / std::reduce(frames.begin(), frames.end());
        driver.Quit();
      });
      for (const auto& [name, value] : result.figures) state.counters[name] = value;
      Report(kHomeLogic, result.figures.at("logic_p99_ms"));
      Report(kScreenOpening, result.figures.at("open_slowest_ms"));
      Report(kDriverAtHome, result.figures.at("speed"));
    });
  }
}
BENCHMARK(HomeFrames)->Iterations(1)->Unit(benchmark::kSecond);

std::vector<std::string> FunnelLevels() {
  return Split(ReadDataFile<Json>("levelFunnel/levelFunnel.json")["levels"].Items().at(0).AsString(), ',');
}

/// The bot plays the first hundred levels in one run, without drawing. The memory must not grow once the run has seen
/// the kinds of level there are.
void HundredLevels(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    Guarded(state, {&kDriverInLevels, &kPeakWithoutDrawing, &kGrowth}, [&] {
      const ChildResult result = InChild([](Figures& figures) {
        const ScratchFolder folder;
        Driver driver;
        BootAtHome(driver, folder / "data", 2);
        const std::vector<std::string> names = FunnelLevels();
        if (names.size() < kLevels) throw std::runtime_error("the funnel has fewer than a hundred levels");
        const std::int64_t firstFrame = Time::FrameCount();
        double wins = 0;
        const double spent = Milliseconds([&] {
          for (int number = 1; number <= kLevels; ++number) {
            User::data->level = number;
            User::data->SetLevelToShow(number);
            driver.LoadNamedLevel(names[number - 1]);
            wins += PlayLevel(driver).won ? 1 : 0;
            // The driver keeps every analytics event for a later `events` command, about 4 kB a level, which the game
            // itself never holds: they are let go here so that the figures are the game's.
            driver.Events();
            if (number % kFirstFlatLevel == 0) {
              figures[fmt::format("rss_level_{}_mb", number)] = StatusMegabytes("self", "VmRSS");
            }
          }
        });
        figures["wins"] = wins;
        figures["speed"] = double(Time::FrameCount() - firstFrame) * Driver::kFrameTime * 1000 / spent;
        if (!driver.Errors().empty()) throw std::runtime_error("an error was logged: " + driver.Errors().front());
        driver.Quit();
      });
      for (const auto& [name, value] : result.figures) state.counters[name] = value;
      state.counters["peak_mb"] = result.peakMegabytes;
      Report(kDriverInLevels, result.figures.at("speed"));
      Report(kPeakWithoutDrawing, result.peakMegabytes);
      Report(kGrowth, result.figures.at("rss_level_100_mb") - result.figures.at("rss_level_20_mb"));
    });
  }
}
BENCHMARK(HundredLevels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora::bench
