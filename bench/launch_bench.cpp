#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/base/json.h"
#include "figures.h"
#include "game_setup.h"
#include "measure.h"
#include "process.h"
#include "support/scratch_folder.h"

namespace velmora::bench {
namespace {

namespace fs = std::filesystem;
using SystemClock = std::chrono::system_clock;

const Target kDriverFirstFrame{"driver: launch to the first frame", "s", Bound::AtMost, 0.3};
const Target kDriverHome{"driver: launch to a usable home screen", "s", Bound::AtMost, 0.7};
const Target kWindowFirstFrame{"window: launch to the first frame", "s", Bound::AtMost, 0.3};
const Target kWindowHome{"window: launch to a usable home screen", "s", Bound::AtMost, 0.7};
const Target kWindowMemory{"peak memory in a window on software GL", "MB", Bound::AtMost, 125};
const Target kMinimised{"processor while minimised", "% of a core", Bound::AtMost, 1};

constexpr int kLaunches = 3;
// A display on which the game's window comes out 540 x 960.
constexpr const char* kScreen = "1080x1044x24";
constexpr auto kPatience = std::chrono::seconds(20);
constexpr auto kClickEvery = std::chrono::milliseconds(25);
constexpr auto kInLevel = std::chrono::seconds(3);
constexpr auto kMinimisedFor = std::chrono::seconds(5);

fs::path Programs() { return fs::read_symlink("/proc/self/exe").parent_path(); }

double SecondsSince(SystemClock::time_point start, SystemClock::time_point end) {
  return std::chrono::duration<double>(end - start).count();
}

// A returning player at home with every event running, saved with the machine's clock so that a launch soon after
// finds no day gone by. Answers how many event buttons home showed.
double PrepareHome(const fs::path& folder) {
  return InChild([&](Figures& figures) {
           Driver driver;
           BootAtHome(driver, folder.string(), kEveryEventLevel, std::nullopt);
           figures["buttons"] = ShownEventButtons();
           driver.Quit();
         })
      .figures.at("buttons");
}

fs::path FreshCopy(const fs::path& prepared, const fs::path& into) {
  fs::remove_all(into);
  fs::copy(prepared, into, fs::copy_options::recursive);
  return into;
}

struct DriverLaunch {
  double firstFrame = 0, home = 0;
  Vec2 playButton;
};

// The driver answers its first command after its first frame; the home is usable once the play button takes a tap.
DriverLaunch LaunchDriver(const fs::path& data) {
  Process driver({Programs() / "velmora-drive", "--data", data, "--size", "540x960"}, {"TZ=UTC"}, true);
  driver.Send("wait 0.0167");
  driver.ReadLine();
  DriverLaunch launch{.firstFrame = SecondsSince(driver.Started(), SystemClock::now())};
  for (;;) {
    driver.Send("look");
    const Json look = Json::Parse(driver.ReadLine());
    if (look["scene"].AsString() == "Home" && look["screens"].Items().empty()) {
      const auto& buttons = look["buttons"].Items();
      const auto play =
          std::ranges::find_if(buttons, [](const Json& b) { return b["name"].AsString() == "PlayButton"; });
      if (play != buttons.end()) {
        launch.home = SecondsSince(driver.Started(), SystemClock::now());
        launch.playButton = {(*play)["x"].AsFloat(), (*play)["y"].AsFloat()};
        break;
      }
    }
    if (SystemClock::now() - driver.Started() > kPatience) throw std::runtime_error("the driver never reached home");
    driver.Send("wait 0.0167");
    driver.ReadLine();
  }
  driver.Send("quit");
  driver.ReadLine();
  if (driver.Wait() != 0) throw std::runtime_error("the driver did not quit cleanly");
  return launch;
}

// The time of the first line of the game's log that holds `text`.
std::optional<SystemClock::time_point> Logged(const fs::path& data, std::string_view text) {
  std::ifstream log(data / "velmora.log");
  for (std::string line; std::getline(log, line);) {
    if (line.find(text) == std::string::npos) continue;
    std::tm time{};
    int milliseconds = 0;
    if (!strptime(line.c_str(), "%Y-%m-%d %H:%M:%S", &time)) continue;
    std::sscanf(line.c_str() + 20, "%3d", &milliseconds);
    return SystemClock::from_time_t(timegm(&time)) + std::chrono::milliseconds(milliseconds);
  }
  return std::nullopt;
}

SystemClock::time_point AwaitLogged(Process& game, const fs::path& data, std::string_view text,
                                    const std::function<void()>& meanwhile = {}) {
  while (SystemClock::now() - game.Started() < kPatience) {
    if (const auto time = Logged(data, text)) return *time;
    if (!game.Running()) throw std::runtime_error("the game ended before it logged: " + std::string(text));
    if (meanwhile) meanwhile();
    std::this_thread::sleep_for(kClickEvery);
  }
  throw std::runtime_error("the game never logged: " + std::string(text));
}

std::string OneLine(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
  Process process(arguments, environment, true);
  std::string line = process.ReadLine();
  process.Wait();
  return line;
}

// An X server of its own, without a window manager.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    for (int number = 90; number < 200 && !m_Server; ++number) {
      if (fs::exists(fmt::format("/tmp/.X{}-lock", number))) continue;
      m_Name = fmt::format(":{}", number);
      m_Server = std::make_unique<Process>(
          std::vector<std::string>{"Xvfb", m_Name, "-screen", "0", kScreen, "-nolisten", "tcp"},
          std::vector<std::string>{});
      for (int wait = 0; wait < 100 && !fs::exists(fmt::format("/tmp/.X11-unix/X{}", number)); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      if (!m_Server->Running()) m_Server.reset();
    }
    if (!m_Server) throw std::runtime_error("Xvfb cannot start here");
  }

  std::string Variable() const { return "DISPLAY=" + m_Name; }

 private:
  std::string m_Name;
  std::unique_ptr<Process> m_Server;
};

struct WindowLaunch {
  double firstFrame = 0, home = 0, peakMegabytes = 0, minimisedPercent = 0, playingPercent = 0;
};

// The first frame and the scene changes are in the game's log. The home is usable when a click on its play button
// starts a level: the button is clicked again and again from the start, and the first click that takes shows in the
// log at once.
WindowLaunch LaunchWindow(const VirtualDisplay& display, const fs::path& data, Vec2 playButton, bool full) {
  const std::vector<std::string> environment{display.Variable(), "TZ=UTC", "LIBGL_ALWAYS_SOFTWARE=1"};
  Process game({Programs() / "velmora", "--data", data}, environment);
  WindowLaunch launch;
  launch.firstFrame = SecondsSince(game.Started(), AwaitLogged(game, data, "The first frame is on screen"));
  const std::string window =
      OneLine({"xdotool", "search", "--sync", "--pid", std::to_string(game.Id()), "--name", "Velmora"}, environment);
  const auto click = [&] {
    Run({"xdotool", "mousemove", "--window", window, fmt::format("{}", int(playButton.x)),
         fmt::format("{}", int(playButton.y)), "click", "1"},
        environment);
  };
  launch.home = SecondsSince(game.Started(), AwaitLogged(game, data, "Going to the scene Game", click));
  if (full) {
    std::this_thread::sleep_for(kInLevel);
    launch.peakMegabytes = game.PeakMegabytes();
    const auto processor = [&] {
      const double before = game.CpuSeconds();
      std::this_thread::sleep_for(kMinimisedFor);
      return (game.CpuSeconds() - before) * 100 / std::chrono::duration<double>(kMinimisedFor).count();
    };
    launch.playingPercent = processor();
    // Without a window manager, an unmapped window is a minimised one.
    Run({"xdotool", "windowunmap", "--sync", window}, environment);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    launch.minimisedPercent = processor();
    Run({"xdotool", "windowmap", "--sync", window}, environment);
  }
  if (game.Stop() != 0) throw std::runtime_error("the game did not quit cleanly");
  return launch;
}

template <class Launch>
double Median(const std::vector<Launch>& launches, double Launch::* figure) {
  std::vector<double> values;
  for (const Launch& launch : launches) values.push_back(launch.*figure);
  return Percentile(values, 0.5);
}

/// The game and the driver, each started a few times on a returning player's folder. The medians count.
void Launch(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    const ScratchFolder folder;
    const fs::path prepared = folder / "prepared";
    Guarded(state, {&kDriverFirstFrame, &kDriverHome},
            [&] { state.counters["event_buttons_at_home"] = PrepareHome(prepared); });
    if (state.error_occurred()) return;

    std::vector<DriverLaunch> driverLaunches;
    Guarded(state, {&kDriverFirstFrame, &kDriverHome}, [&] {
      for (int launch = 0; launch < kLaunches; ++launch) {
        driverLaunches.push_back(LaunchDriver(FreshCopy(prepared, folder / "driver")));
      }
      Report(kDriverFirstFrame, Median(driverLaunches, &DriverLaunch::firstFrame));
      Report(kDriverHome, Median(driverLaunches, &DriverLaunch::home));
    });
    if (state.error_occurred()) return;

    Guarded(state, {&kWindowFirstFrame, &kWindowHome, &kWindowMemory, &kMinimised}, [&] {
      const VirtualDisplay display;
      std::vector<WindowLaunch> launches;
      for (int launch = 0; launch < kLaunches; ++launch) {
        launches.push_back(LaunchWindow(display, FreshCopy(prepared, folder / "window"),
                                        driverLaunches.front().playButton, launch == kLaunches - 1));
      }
      Report(kWindowFirstFrame, Median(launches, &WindowLaunch::firstFrame));
      Report(kWindowHome, Median(launches, &WindowLaunch::home));
      Report(kWindowMemory, launches.back().peakMegabytes);
      Report(kMinimised, launches.back().minimisedPercent);
      state.counters["playing_cpu_percent"] = launches.back().playingPercent;
    });
  }
}
BENCHMARK(Launch)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora::bench
