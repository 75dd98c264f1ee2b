#include <benchmark/benchmark.h>

#include <numeric>

#include "app/scenes.h"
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

// Every event's button: the limit is the number of the home's places that the events registered, which the booted game
// counts.
const Target kButtonsShown{"event buttons shown at home", "buttons", Bound::AtLeast, 0};
const Target kHomeLogic{"logic per frame at home, p99", "ms", Bound::AtMost, 0.5};
const Target kHomeLogicCpu{"logic per frame at home, p99, processor time", "ms", Bound::AtMost, 0.5};
const Target kSlidingLogic{"logic per frame at home while a tab slides, p99", "ms", Bound::AtMost, 0.5};
const Target kDriverAtHome{"driver speed at home", "x real time", Bound::AtLeast, 300};
const Target kDriverInLevels{"driver speed over 100 levels", "x real time", Bound::AtLeast, 300};
const Target kPeakWithoutDrawing{"peak memory without drawing, 300 levels", "MB", Bound::AtMost, 60};
const Target kGrowth{"memory growth from level 20 to 300", "MB", Bound::AtMost, 1};
constexpr double kOpeningBudget = 33;

// Home's tabs, each timed over its slide.
constexpr std::array kTabs{"ShopTab", "LeagueTab", "CollectionTab", "ChallengeTab"};
// The buttons of the screens that open from home: the settings, the piggy bank, the lives, and then every live event's
// button in the columns' order.
constexpr std::array kHomeButtons{"Settings", "PiggyBank", "LivesPill"};
// An offer's, when one runs.
constexpr std::array kOfferButtons{"ItalyDeal"};
// The card album's screens, opened from its tab: the star shop and a set view.
constexpr std::array kAlbumButtons{"StarShop", "Set_fruit"};
constexpr int kRounds = 3;
constexpr int kIdleFrames = 1800;
// How long a tab takes to slide in.
constexpr int kFramesOfASlide = 30;
constexpr int kFramesAfterASlide = 30;
constexpr int kPatientFrames = 600;
constexpr float kButtonPatience = 5;
constexpr int kTimedLevels = 100;
constexpr int kLevels = 300;
// From here on the memory is flat; it is sampled every so many levels.
constexpr int kFirstFlatLevel = 20;

// Offers and events' news come up at home now and then, as they do for a player.
void CloseScreens(Driver& driver) {
  for (int tries = 0; !driver.TopScreen().empty(); ++tries) {
    if (tries > 20) throw std::runtime_error("cannot close " + driver.TopScreen() + ": " + driver.Look().Dump());
    Answer(driver);
    driver.WaitUntil("the screen to close", [] { return ScreenManager::TakesInput(); });
    driver.Wait(0.5f);
  }
  driver.UntilNoScreen();
}

/// At home with every event running: the frames while it idles, and, apart, the opening of every screen that home leads
/// to, each counting the logic from the tap until the screen takes input, or over a tab's slide. The slowest of a few
/// rounds counts.
void EveryScreen(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    Guarded(state, {&kButtonsShown, &kHomeLogic, &kHomeLogicCpu, &kSlidingLogic, &kDriverAtHome}, [&] {
      const ChildResult result = InChild([](Figures& figures) {
        const ScratchFolder folder;
        Driver driver;
        BootAtHome(driver, folder / "data");
        figures["buttons"] = ShownEventButtons();
        figures["slots"] = double(HomeSlots::All().size());
        // Home's own frames, while it idles with every button counting down and every gain played. A tab's slide and a
        // screen's opening are budgeted as openings below, and their frames are not counted here.
        std::vector<double> atHome, atHomeCpu;
        const auto stepAtHome = [&] {
          double cpu = 0;
          atHome.push_back(Milliseconds([&] { cpu = CpuMilliseconds([&] { driver.Step(); }); }));
          atHomeCpu.push_back(cpu);
          return atHome.back();
        };
        for (int frame = 0; frame < kIdleFrames; ++frame) stepAtHome();

        const auto opened = [&](const std::string& name, double milliseconds) {
          double& slowest = figures["open " + name];
          slowest = std::max(slowest, milliseconds);
        };
        std::vector<double> sliding;
        double lastFrame = 0;
        const auto stepped = [&] { return lastFrame = Milliseconds([&] { driver.Step(); }); };
        // The tap's own frames build the screen. The logic counts until a screen takes input on top of home, or until
        // the scene that the tap leads to is loaded and takes input.
        const auto measure = [&](const std::string& name, const Callback& request) {
          const std::vector<std::string> before = driver.Screens();
          double opening = Milliseconds(request);
          for (int frame = 0;; ++frame) {
            if (frame > kPatientFrames) throw std::runtime_error(fmt::format("{} opened nothing", name));
            const bool inHome = Scenes::Current() == "Home";
            const bool shown = !inHome || (!driver.TopScreen().empty() && driver.Screens() != before);
            if (shown && !ScreenManager::IsChangingScene() && ScreenManager::TakesInput()) break;
            opening += stepped();
          }
          const std::string scene = Scenes::Current();
          opened(fmt::format("{} ({})", name, scene == "Home" ? driver.TopScreen() : "scene " + scene), opening);
        };
        const auto leave = [&] {
          if (Scenes::Current() != "Home") {
            ScreenManager::Load("Home");
            SettleAtHome(driver);
          }
          CloseScreens(driver);
        };
        const auto open = [&](const std::string& name, const Callback& request) {
          CloseScreens(driver);
          measure(name, request);
          // An event that has not been joined opens its intro, whose main button joins and leads into the event.
          for (const char* join : {"Start", "Join"}) {
            if (driver.TopScreen().find("Intro") == std::string::npos || !driver.CanTap(join)) continue;
            measure(name + " joined", [&] { driver.Tap(join); });
            break;
          }
          leave();
        };
        const auto slide = [&](const std::string& tab) {
          CloseScreens(driver);
          double opening = Milliseconds([&] { driver.Tap(tab); });
          for (int frame = 0; frame < kFramesOfASlide; ++frame) {
            opening += stepped();
            // The first frame builds the page, which the opening counts; the others move it.
            if (frame > 0) sliding.push_back(lastFrame);
          }
          driver.Step(kFramesAfterASlide);
          return opening;
        };
        std::vector<std::string> buttons(kHomeButtons.begin(), kHomeButtons.end());
        for (const HomeSlot& slot : HomeSlots::All()) {
          // The login's button is a notice, with no tap of its own.
          if (slot.name != HomeSlots::Name(InGameEventType::DailyLogin)) buttons.emplace_back(slot.name);
        }
        for (int round = 0; round < kRounds; ++round) {
          for (const char* tab : kTabs) {
            opened(tab, slide(tab));
            slide("HomeTab");
          }
          for (const std::string& button : buttons) {
            driver.WaitUntil(button + " at home", [&] { return driver.CanTap(button); }, kButtonPatience);
            open(button, [&] { driver.Tap(button); });
          }
          for (const char* button : kOfferButtons) {
            if (driver.CanTap(button)) open(button, [&] { driver.Tap(button); });
          }
          // The album's page, its shop and set view, and a pack of six cards.
          slide("CollectionTab");
          for (const char* button : kAlbumButtons) open(button, [&] { driver.Tap(button); });
          open("CardPack", [] {
            CollectionCardReward::ClaimReward(PackCardType::Red);
            CollectionCardReward::AddScreenOpenPack(false);
          });
          slide("HomeTab");
        }
        if (!driver.Errors().empty()) throw std::runtime_error("an error was logged: " + driver.Errors().front());
        figures["logic_p99_ms"] = Percentile(atHome, 0.99);
        figures["logic_cpu_p99_ms"] = Percentile(atHomeCpu, 0.99);
        figures["sliding_p99_ms"] = Percentile(sliding, 0.99);
        figures["speed"] =
            double(atHome.size()) * Driver::kFrameTime * 1000 / std::reduce(atHome.begin(), atHome.end());
        driver.Quit();
      });
      for (const auto& [name, value] : result.figures) {
        if (name.starts_with("open ")) {
          Report({"opening " + name.substr(5) + ", logic only", "ms", Bound::AtMost, kOpeningBudget}, value);
        } else {
          state.counters[name] = value;
        }
      }
      Target buttonsShown = kButtonsShown;
      buttonsShown.limit = result.figures.at("slots");
      Report(buttonsShown, result.figures.at("buttons"));
      Report(kHomeLogic, result.figures.at("logic_p99_ms"));
      Report(kHomeLogicCpu, result.figures.at("logic_cpu_p99_ms"));
      Report(kSlidingLogic, result.figures.at("sliding_p99_ms"));
      Report(kDriverAtHome, result.figures.at("speed"));
    });
  }
}
BENCHMARK(EveryScreen)->Iterations(1)->Unit(benchmark::kSecond);

std::vector<std::string> FunnelLevels() {
  return Split(ReadDataFile<Json>("levelFunnel/levelFunnel.json")["levels"].Items().at(0).AsString(), ',');
}

/// The bot plays three hundred levels in one run, every event running, without drawing; the first hundred are timed.
/// The memory must not grow once the run has seen the kinds of level there are. Past the funnel its levels come again.
void ManyLevels(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    Guarded(state, {&kDriverInLevels, &kPeakWithoutDrawing, &kGrowth}, [&] {
      const ChildResult result = InChild([](Figures& figures) {
        const ScratchFolder folder;
        Driver driver;
        BootAtHome(driver, folder / "data");
        const std::vector<std::string> names = FunnelLevels();
        if (names.size() < kTimedLevels) throw std::runtime_error("the funnel has fewer than a hundred levels");
        const std::int64_t firstFrame = Time::FrameCount();
        double wins = 0, timed = 0;
        for (int number = 1; number <= kLevels; ++number) {
          const double spent = Milliseconds([&] {
            User::data->level = number;
            User::data->SetLevelToShow(number);
            SettleIfAtHome(driver);
            driver.LoadNamedLevel(names[(number - 1) % names.size()]);
            wins += PlayLevel(driver).won ? 1 : 0;
          });
          if (number <= kTimedLevels) timed += spent;
          if (number == kTimedLevels) {
            figures["speed"] = double(Time::FrameCount() - firstFrame) * Driver::kFrameTime * 1000 / timed;
          }
          // The driver keeps every analytics event for a later `events` command, about 4 kB a level, which the game
          // itself never holds: they are let go here so that the figures are the game's.
          driver.Events();
          if (number % kFirstFlatLevel == 0) {
            figures[fmt::format("rss_level_{}_mb", number)] = StatusMegabytes("self", "VmRSS");
          }
        }
        figures["wins"] = wins;
        if (!driver.Errors().empty()) throw std::runtime_error("an error was logged: " + driver.Errors().front());
        driver.Quit();
      });
      for (const auto& [name, value] : result.figures) state.counters[name] = value;
      state.counters["peak_mb"] = result.peakMegabytes;
      Report(kDriverInLevels, result.figures.at("speed"));
      Report(kPeakWithoutDrawing, result.peakMegabytes);
      Report(kGrowth, result.figures.at(fmt::format("rss_level_{}_mb", kLevels)) -
                          result.figures.at(fmt::format("rss_level_{}_mb", kFirstFlatLevel)));
    });
  }
}
BENCHMARK(ManyLevels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora::bench
