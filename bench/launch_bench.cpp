#include <benchmark/benchmark.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/base/json.h"
#include "figures.h"
#include "game_setup.h"
#include "measure.h"
#include "process.h"
#include "support/scratch_folder.h"
#include "x_input.h"

namespace velmora::bench {
namespace {

namespace fs = std::filesystem;
using SystemClock = std::chrono::system_clock;

const Target kButtonsShown{"event buttons shown at the launches' home", "buttons", Bound::AtLeast, 0};
const Target kDriverFirstFrame{"driver: launch to the first frame", "s", Bound::AtMost, 0.3};
const Target kDriverHome{"driver: launch to a usable home screen", "s", Bound::AtMost, 0.7};
const Target kWindowFirstFrame{"window: launch to the first frame", "s", Bound::AtMost, 0.3};
const Target kWindowHome{"window: launch to a usable home screen", "s", Bound::AtMost, 0.45};
const Target kColdFirstFrame{"window, shader cache empty: launch to the first frame", "s", Bound::AtMost, 0.3};
const Target kColdHome{"window, shader cache empty: launch to a usable home screen", "s", Bound::AtMost, 0.7};
const Target kFirstLevelStart{"window, a session's first level: longest frame from Play to the level taking taps", "ms",
                              Bound::AtMost, 29};
const Target kLevelLongest{"window: longest frame from Play to the level's third second", "ms", Bound::AtMost, 33};
const Target kLevelP99{"window: 99th percentile frame from Play to the level's third second", "ms", Bound::AtMost, 20};
const Target kHomeLongest{"window: longest frame of the scene change back home", "ms", Bound::AtMost, 33};
const Target kHomeP99{"window: 99th percentile frame of the scene change back home", "ms", Bound::AtMost, 20};
const Target kBlackFrames{"window: all-black frames in the two scene changes", "frames", Bound::AtMost, 0};
const Target kAtRest{"processor at rest at home", "% of a core", Bound::AtMost, 100};
// A 3D desktop game from Debian, launched in turns with this one in one X server on the same software GL: its peak
// resident memory on its title screen and in a level, each 119 MB, is what the game's home and level must not pass.
const Target kHomeMemory{"peak memory at home in a window on software GL", "MB", Bound::AtMost, 119};
const Target kLevelMemory{"peak memory in a level in a window on software GL", "MB", Bound::AtMost, 119};
const Target kMinimised{"processor while minimised", "% of a core", Bound::AtMost, 1};

constexpr int kLaunches = 3;
// A display on which the game's window comes out 540 x 960.
constexpr const char* kScreen = "1080x1044x24";
constexpr int kFirstDisplay = 90, kLastDisplay = 199;
// How long the X server may take to end on SIGTERM before it is killed.
constexpr auto kServerPatience = std::chrono::seconds(5);
constexpr auto kPatience = std::chrono::seconds(20);
constexpr auto kClickEvery = std::chrono::milliseconds(10);
constexpr auto kInLevel = std::chrono::seconds(3);
constexpr auto kSettling = std::chrono::seconds(4);
constexpr auto kMeasuredFor = std::chrono::seconds(5);
constexpr auto kBackHome = std::chrono::seconds(2);
// What a click waits beyond the driver's time for its button: a window's frames are slower.
constexpr auto kClickMargin = std::chrono::milliseconds(400);
constexpr auto kRetryPause = std::chrono::seconds(1);
constexpr double kLongFrameMs = 33;
// The game's own cache in its data folder.
constexpr const char* kKeptPictures = "pictures";

fs::path Programs() { return fs::read_symlink("/proc/self/exe").parent_path(); }

double SecondsSince(SystemClock::time_point start, SystemClock::time_point end) {
  return std::chrono::duration<double>(end - start).count();
}

// The day on which every launch plays, whatever the machine's date: a Tuesday on which every event runs, where the
// machine's own clock left the season pass out after the 25th of a month.
DateTime LaunchDay() { return *DateTime::ParseIso("2025-03-18T10:00:00"); }

// How far the launches' clocks are set back or ahead of the machine's. They run on from the launch day as the bench
// goes, so that a launch finds no day gone by since the home was prepared.
std::chrono::microseconds ClockShift() {
  static const std::chrono::microseconds shift = [] {
    const auto day = std::chrono::microseconds((LaunchDay() - DateTime::Epoch()).Ticks() / 10);
    return day - std::chrono::duration_cast<std::chrono::microseconds>(SystemClock::now().time_since_epoch());
  }();
  return shift;
}

// The launches' present time.
DateTime LaunchNow() {
  const auto now = std::chrono::duration_cast<std::chrono::microseconds>(SystemClock::now().time_since_epoch());
  return DateTime::Epoch() + TimeSpan::FromTicks((now + ClockShift()).count() * 10);
}

// Sets this process's clock, which runs with the machine's, to the launches' one; before the driver opens.
void TakeLaunchClock() { Clock::Advance(std::chrono::duration<double>(ClockShift()).count()); }

// A returning player at home with every event running, saved on the launches' clock. Answers how many event buttons
// home showed, and how many slots it has for them.
Figures PrepareHome(const fs::path& folder) {
  return InChild([&](Figures& figures) {
           Driver driver;
           TakeLaunchClock();
           BootAtHome(driver, folder.string(), kEveryEventLevel, std::nullopt);
           figures["buttons"] = ShownEventButtons();
           figures["slots"] = double(HomeSlots::All().size());
           driver.Quit();
         })
      .figures;
}

// Where a player clicks, in pixels of a 540 x 960 window from its top left: Play at home, and the way from a level
// back home (what the level's first play shows closed, the settings button, their home button, and the leave button of
// the warning that a life is lost, where it shows).
struct Click {
  Vec2 point;
  // The real seconds from the click before until this one took, in the driver's run.
  double after = 0;
};
struct Route {
  Vec2 play;
  std::vector<Click> home;
};

Vec2 ButtonAt(const Driver& driver, std::string_view name) {
  const Json look = driver.Look();
  for (const Json& button : look["buttons"].Items()) {
    if (button["name"].IsString() && button["name"].AsString() == name) {
      return {button["x"].AsFloat(), button["y"].AsFloat()};
    }
  }
  throw std::runtime_error(fmt::format("there is no button {} to take the way home: {}", name, look.Dump()));
}

// Takes the way once with the driver, on a copy of the prepared folder, and notes each button's place.
Route FindRoute(const fs::path& folder) {
  const Figures figures =
      InChild([&](Figures& found) {
        Driver driver;
        TakeLaunchClock();
        driver.Open({.dataFolder = folder.string(), .seed = 1, .size = kSmallWindow});
        driver.Boot();
        SettleAtHome(driver);
        int step = 0;
        double last = Time::RealNow();
        const auto note = [&](std::string_view name) {
          const Vec2 point = ButtonAt(driver, name);
          found[fmt::format("x{}", step)] = point.x;
          found[fmt::format("y{}", step)] = point.y;
          found[fmt::format("t{}", step++)] = Time::RealNow() - std::exchange(last, Time::RealNow());
          driver.Tap(name);
        };
        note("PlayButton");
        driver.UntilReady();
        // The level's first play shows what is new in it.
        driver.Wait(1);
        while (!driver.TopScreen().empty() && driver.CanTap("Continue")) {
          driver.UntilScreen(driver.TopScreen());
          note("Continue");
          driver.Wait(1);
        }
        driver.UntilNoScreen();
        note("Settings");
        driver.UntilScreen("Settings");
        note("Home");
        // A level that has been played warns that leaving costs a life.
        driver.WaitUntil("home or the warning",
                         [&] { return Scenes::Current() == "Home" || driver.TopScreen() == "WarningHeart"; });
        if (driver.TopScreen() == "WarningHeart") {
          driver.UntilScreen("WarningHeart");
          note("Leave");
        }
        driver.UntilScene("Home");
        driver.Quit();
      }).figures;
  Route route;
  for (int step = 0; figures.contains(fmt::format("x{}", step)); ++step) {
    const Vec2 point{figures.at(fmt::format("x{}", step)), figures.at(fmt::format("y{}", step))};
    if (step == 0) {
      route.play = point;
    } else {
      route.home.push_back({point, figures.at(fmt::format("t{}", step))});
    }
  }
  return route;
}

fs::path FreshCopy(const fs::path& prepared, const fs::path& into) {
  fs::remove_all(into);
  fs::copy(prepared, into, fs::copy_options::recursive);
  return into;
}

struct DriverLaunch {
  double firstFrame = 0, home = 0;
};

// The driver answers its first command after its first frame; the home is usable once the play button takes a tap.
DriverLaunch LaunchDriver(const fs::path& data) {
  Process driver({Programs() / "velmora-drive", "--data", data, "--size", "540x960", "--now", LaunchNow().ToIso()},
                 {"TZ=UTC"}, true);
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

// The time on the machine's clock of the first line of the game's log that holds `text`, after skipping `skip` of them.
// The log is written on the launches' clock.
std::optional<SystemClock::time_point> Logged(const fs::path& data, std::string_view text, std::size_t skip = 0) {
  std::ifstream log(data / "velmora.log");
  for (std::string line; std::getline(log, line);) {
    if (line.find(text) == std::string::npos || skip-- > 0) continue;
    std::tm time{};
    int milliseconds = 0;
    if (!strptime(line.c_str(), "%Y-%m-%d %H:%M:%S", &time)) continue;
    std::sscanf(line.c_str() + 20, "%3d", &milliseconds);
    return SystemClock::from_time_t(timegm(&time)) + std::chrono::milliseconds(milliseconds) - ClockShift();
  }
  return std::nullopt;
}

std::string OneLine(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
  Process process(arguments, environment, true);
  std::string line = process.ReadLine();
  process.Wait();
  return line;
}

// The process that holds the X display with this lock file, if it still runs.
std::optional<pid_t> LockHolder(const fs::path& lock) {
  std::ifstream file(lock);
  pid_t holder = 0;
  if (!(file >> holder) || holder <= 0) return std::nullopt;
  if (kill(holder, 0) != 0 && errno != EPERM) return std::nullopt;
  return holder;
}

// An X server of its own, without a window manager, on a display that no other server holds. It ends with a SIGTERM,
// so that it removes its lock file and socket itself; where it must be killed, what it left is removed for it.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    for (int number = kFirstDisplay; number <= kLastDisplay && !m_Server; ++number) {
      // A lock that names no running process is stale, and the server replaces it; a socket without a lock may be a
      // server's that takes no lock.
      const bool locked = fs::exists(Lock(number));
      if (locked ? LockHolder(Lock(number)).has_value() : fs::exists(Socket(number))) continue;
      m_Number = number;
      m_Server = std::make_unique<Process>(
          std::vector<std::string>{"Xvfb", Name(), "-screen", "0", kScreen, "-nolisten", "tcp"},
          std::vector<std::string>{});
      // The server locks the display with its process id and then makes its socket; it ends at once when another
      // holds the display.
      const auto ready = [&] { return LockHolder(Lock(number)) == m_Server->Id() && fs::exists(Socket(number)); };
      for (const auto deadline = std::chrono::steady_clock::now() + kServerPatience;
           m_Server->Running() && !ready() && std::chrono::steady_clock::now() < deadline;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      if (m_Server->Running() && ready()) break;
      End();
    }
    if (!m_Server) throw std::runtime_error("Xvfb cannot start here");
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay() { End(); }

  std::string Name() const { return fmt::format(":{}", m_Number); }
  std::string Variable() const { return "DISPLAY=" + Name(); }

 private:
  static fs::path Lock(int number) { return fmt::format("/tmp/.X{}-lock", number); }
  static fs::path Socket(int number) { return fmt::format("/tmp/.X11-unix/X{}", number); }

  void End() {
    if (!m_Server) return;
    const pid_t server = m_Server->Id();
    m_Server->End(kServerPatience);
    m_Server.reset();
    // Only what this server left: a lock that names it, and the socket that it made under that lock.
    std::ifstream lock(Lock(m_Number));
    pid_t holder = 0;
    if (lock >> holder && holder == server) {
      fs::remove(Socket(m_Number));
      fs::remove(Lock(m_Number));
    }
  }

  int m_Number = 0;
  std::unique_ptr<Process> m_Server;
};

// A turn of the game's frame loop, or a picture that the window showed, as the probe loaded into the game wrote it
// down.
struct Present {
  SystemClock::time_point time;
  bool picture = false;
  bool black = false;
  // For a turn: the processor time that the loop's thread had spent so far.
  std::chrono::microseconds processor{0};
};

std::vector<Present> ReadPresents(const fs::path& file) {
  std::vector<Present> presents;
  std::ifstream log(file);
  long long microseconds = 0;
  for (std::string kind; log >> microseconds >> kind;) {
    Present present{.time = SystemClock::time_point(std::chrono::microseconds(microseconds)), .picture = kind == "P"};
    int black = 0;
    long long processor = 0;
    if (present.picture && log >> black) present.black = black != 0;
    if (!present.picture && log >> processor) present.processor = std::chrono::microseconds(processor);
    presents.push_back(present);
  }
  return presents;
}

// The frames of a stretch of time: each turn's length from the turn before, how many pictures were shown and how many
// of them were all black. The longest in processor time is the loop thread's own, which others on a busy machine
// hardly change; the software GL's drawing threads are not in it.
struct Stretch {
  double longestMs = 0, p99Ms = 0, longestProcessorMs = 0;
  int frames = 0, pictures = 0, black = 0, over33Ms = 0;
};

Stretch FramesBetween(const std::vector<Present>& presents, SystemClock::time_point from, SystemClock::time_point to) {
  Stretch stretch;
  std::vector<double> lengths;
  // The first frame counts from the one before the stretch: the click waits for it too.
  std::optional<SystemClock::time_point> last;
  std::chrono::microseconds lastProcessor{0};
  for (const Present& present : presents) {
    if (present.time > to) break;
    if (present.picture) {
      if (present.time >= from) ++stretch.pictures;
      if (present.time >= from && present.black) ++stretch.black;
      continue;
    }
    if (present.time >= from && last) {
      lengths.push_back(std::chrono::duration<double, std::milli>(present.time - *last).count());
      stretch.longestProcessorMs =
          std::max(stretch.longestProcessorMs,
                   std::chrono::duration<double, std::milli>(present.processor - lastProcessor).count());
    }
    last = present.time;
    lastProcessor = present.processor;
  }
  stretch.frames = int(lengths.size());
  stretch.over33Ms = int(std::ranges::count_if(lengths, [](double length) { return length > kLongFrameMs; }));
  stretch.p99Ms = Percentile(lengths, 0.99);
  stretch.longestMs = lengths.empty() ? 0 : std::ranges::max(lengths);
  return stretch;
}

// The end of the frame that was under way at `time`: the loop's next turn.
SystemClock::time_point TurnAfter(const std::vector<Present>& presents, SystemClock::time_point time) {
  const auto turn =
      std::ranges::find_if(presents, [&](const Present& each) { return !each.picture && each.time > time; });
  return turn == presents.end() ? time : turn->time;
}

struct WindowLaunch {
  double firstFrame = 0, home = 0;
  double restPercent = 0, restFramesPerSecond = 0, homeMegabytes = 0, levelMegabytes = 0, homeProportional = 0,
         levelProportional = 0, minimisedPercent = 0, playingPercent = 0;
  // From Play until the level takes taps, and on to its third second.
  Stretch levelStart, level;
  // From Play in the second level until it takes taps, where the launch came back home from the first.
  std::optional<Stretch> laterLevelStart;
  // Empty, with the reason, when the clicks did not lead home.
  std::optional<Stretch> backHome;
  std::string notBackHome;
};

class WindowGame {
 public:
  WindowGame(const VirtualDisplay& display, const fs::path& data, const fs::path& shaders)
      : m_Data(data),
        m_Presents(data / "presents.txt"),
        m_Game({Programs() / "velmora", "--data", data},
               {display.Variable(), "TZ=UTC", "LIBGL_ALWAYS_SOFTWARE=1", "MESA_SHADER_CACHE_DIR=" + shaders.string(),
                "LD_PRELOAD=" + (Programs() / "velmora-present-probe.so").string(),
                "VELMORA_PRESENT_LOG=" + m_Presents.string(),
                "VELMORA_CLOCK_SHIFT=" + std::to_string(ClockShift().count())}),
        m_Input(display.Name()) {}

  Process& Game() { return m_Game; }
  XInput& Input() { return m_Input; }
  std::vector<Present> Presents() const { return ReadPresents(m_Presents); }

  // The first frame's time from the start, once the window shows.
  double AwaitFirstFrame() {
    const double seconds = SecondsSince(m_Game.Started(), AwaitLogged("The first frame is on screen"));
    while (!m_Input.FindWindow(m_Game.Id())) {
      if (SystemClock::now() - m_Game.Started() > kPatience) throw std::runtime_error("the game's window never showed");
      std::this_thread::sleep_for(kClickEvery);
    }
    return seconds;
  }

  // When the level that has just begun takes taps, after `before` earlier levels.
  SystemClock::time_point AwaitLevelReady(std::size_t before = 0) {
    return AwaitLogged("The level takes taps", before);
  }

  // Clicks a point again and again until the game logs that it goes to that scene; answers the log's time.
  SystemClock::time_point ClickUntilScene(Vec2 point, std::string_view scene) {
    const std::string text = fmt::format("Going to the scene {}", scene);
    return AwaitLogged(text, Count(text), [&] { m_Input.Click(int(point.x), int(point.y)); });
  }

  // Clicks each point in turn, each as long after the one before as the driver waited for its button, and a little
  // more, and answers when the game logged that it goes to that scene. On a busy machine a click may come before its
  // button: then the back key closes what is open, and the clicks after the first are tried again.
  SystemClock::time_point ClickThrough(const std::vector<Click>& clicks, std::string_view scene) {
    constexpr int kTries = 4;
    const std::string text = fmt::format("Going to the scene {}", scene);
    const std::size_t before = Count(text);
    for (int attempt = 0; attempt < kTries && Count(text) == before; ++attempt) {
      if (attempt > 0) {
        m_Input.Key("Escape");
        std::this_thread::sleep_for(kRetryPause);
        m_Input.Key("Escape");
        std::this_thread::sleep_for(kRetryPause);
      }
      for (std::size_t i = attempt > 0 ? 1 : 0; i < clicks.size(); ++i) {
        // A slow window's frames are capped in length, and its clock falls behind: each try waits longer.
        const double slower = 1 + 0.5 * attempt;
        if (i > 0) std::this_thread::sleep_for(std::chrono::duration<double>(clicks[i].after * slower) + kClickMargin);
        m_Input.Click(int(clicks[i].point.x), int(clicks[i].point.y));
      }
      const auto deadline = SystemClock::now() + kRetryPause * 3;
      while (Count(text) == before && SystemClock::now() < deadline) std::this_thread::sleep_for(kClickEvery);
    }
    if (Count(text) == before) throw std::runtime_error("the game never went back home");
    return *Logged(m_Data, text, before);
  }

  double ProcessorPercent(std::chrono::seconds span) {
    const double before = m_Game.CpuSeconds();
    std::this_thread::sleep_for(span);
    return (m_Game.CpuSeconds() - before) * 100 / std::chrono::duration<double>(span).count();
  }

 private:
  SystemClock::time_point AwaitLogged(std::string_view text, std::size_t skip = 0,
                                      const std::function<void()>& meanwhile = {}) {
    for (const auto deadline = SystemClock::now() + kPatience; SystemClock::now() < deadline;) {
      if (const auto time = Logged(m_Data, text, skip)) return *time;
      if (!m_Game.Running()) throw std::runtime_error("the game ended before it logged: " + std::string(text));
      if (meanwhile) meanwhile();
      std::this_thread::sleep_for(kClickEvery);
    }
    throw std::runtime_error("the game never logged: " + std::string(text));
  }

  std::size_t Count(std::string_view text) const {
    std::ifstream log(m_Data / "velmora.log");
    std::size_t count = 0;
    for (std::string line; std::getline(log, line);) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
  }

  fs::path m_Data, m_Presents;
  Process m_Game;
  XInput m_Input;
};

// The first frame and the scene changes are in the game's log. The home is usable when a click on its play button
// starts a level: the button is clicked every 10 ms from the first frame on, and the first click that takes shows in
// the log at once.
WindowLaunch LaunchWindow(const VirtualDisplay& display, const fs::path& data, const fs::path& shaders,
                          const Route& route) {
  WindowGame game(display, data, shaders);
  WindowLaunch launch;
  launch.firstFrame = game.AwaitFirstFrame();
  launch.home = SecondsSince(game.Game().Started(), game.ClickUntilScene(route.play, "Game"));
  if (game.Game().Stop() != 0) throw std::runtime_error("the game did not quit cleanly");
  return launch;
}

// A launch that rests at home, plays into a level and goes back home, as a player would.
WindowLaunch PlayInWindow(const VirtualDisplay& display, const fs::path& data, const fs::path& shaders,
                          const Route& route) {
  WindowGame game(display, data, shaders);
  WindowLaunch launch;
  launch.firstFrame = game.AwaitFirstFrame();
  std::this_thread::sleep_for(kSettling);
  const SystemClock::time_point rest = SystemClock::now();
  launch.restPercent = game.ProcessorPercent(kMeasuredFor);
  launch.restFramesPerSecond =
      FramesBetween(game.Presents(), rest, rest + kMeasuredFor).pictures / double(kMeasuredFor.count());
  launch.homeMegabytes = game.Game().PeakMegabytes();
  launch.homeProportional = game.Game().ProportionalMegabytes();

  const SystemClock::time_point play = game.ClickUntilScene(route.play, "Game");
  // The log's times are cut to the millisecond.
  const SystemClock::time_point ready = game.AwaitLevelReady() + std::chrono::milliseconds(1);
  std::this_thread::sleep_until(play + kInLevel + std::chrono::milliseconds(500));
  const std::vector<Present> presents = game.Presents();
  launch.levelStart = FramesBetween(presents, play, TurnAfter(presents, ready));
  launch.level = FramesBetween(presents, play, play + kInLevel);
  launch.levelMegabytes = game.Game().PeakMegabytes();
  launch.levelProportional = game.Game().ProportionalMegabytes();
  launch.playingPercent = game.ProcessorPercent(kMeasuredFor);

  try {
    const SystemClock::time_point leave = game.ClickThrough(route.home, "Home");
    std::this_thread::sleep_for(kBackHome + std::chrono::milliseconds(500));
    launch.backHome = FramesBetween(game.Presents(), leave, leave + kBackHome);
  } catch (const std::runtime_error& error) {
    launch.notBackHome = error.what();
  }

  // Without a window manager, an unmapped window is a minimised one.
  const std::vector<std::string> environment{display.Variable()};
  const std::string window = OneLine(
      {"xdotool", "search", "--sync", "--pid", std::to_string(game.Game().Id()), "--name", "Velmora"}, environment);
  Run({"xdotool", "windowunmap", "--sync", window}, environment);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  launch.minimisedPercent = game.ProcessorPercent(kMeasuredFor);
  Run({"xdotool", "windowmap", "--sync", window}, environment);

  // The same start again, for a level that is not the session's first.
  if (launch.backHome) {
    std::this_thread::sleep_for(kSettling);
    const SystemClock::time_point again = game.ClickUntilScene(route.play, "Game");
    const SystemClock::time_point ready = game.AwaitLevelReady(1) + std::chrono::milliseconds(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::vector<Present> presents = game.Presents();
    launch.laterLevelStart = FramesBetween(presents, again, TurnAfter(presents, ready));
  }
  if (game.Game().Stop() != 0) throw std::runtime_error("the game did not quit cleanly");
  return launch;
}

template <class Launch>
double Median(const std::vector<Launch>& launches, double Launch::* figure) {
  std::vector<double> values;
  for (const Launch& launch : launches) values.push_back(launch.*figure);
  return Percentile(values, 0.5);
}

/// The game and the driver, each started a few times on a returning player's folder. The medians count. The window's
/// first launches each find a shader cache of their own empty, as after installing; the later ones find the cache of
/// a returning player, which a whole launch played before them filled.
void Launch(benchmark::State& state) {
  const std::vector<const Target*> launches{&kWindowFirstFrame, &kWindowHome, &kColdFirstFrame, &kColdHome};
  const std::vector<const Target*> played{&kFirstLevelStart, &kLevelLongest, &kLevelP99,   &kHomeLongest, &kHomeP99,
                                          &kBlackFrames,     &kAtRest,       &kHomeMemory, &kLevelMemory, &kMinimised};
  // Set here, before the processes that prepare the home are forked, so that they and the launches share one clock.
  ClockShift();
  for ([[maybe_unused]] auto _ : state) {
    const ScratchFolder folder;
    const fs::path prepared = folder / "prepared";
    Route route;
    Guarded(state, {&kButtonsShown, &kDriverFirstFrame, &kDriverHome}, [&] {
      const Figures home = PrepareHome(prepared);
      Target buttonsShown = kButtonsShown;
      buttonsShown.limit = home.at("slots");
      Report(buttonsShown, home.at("buttons"));
      route = FindRoute(FreshCopy(prepared, folder / "route"));
    });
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

    std::optional<VirtualDisplay> display;
    const fs::path shaders = folder / "shaders";
    Guarded(state, launches, [&] {
      display.emplace();
      std::vector<WindowLaunch> cold, warm;
      for (int launch = 0; launch < kLaunches; ++launch) {
        cold.push_back(LaunchWindow(*display, FreshCopy(prepared, folder / "window"),
                                    folder / fmt::format("empty_shaders{}", launch).c_str(), route));
      }
      // A returning player's caches hold what a whole earlier launch drew: home, its warming, a level and home again:
      // the shaders, and the pictures that the game keeps in its data folder.
      const fs::path earlier = FreshCopy(prepared, folder / "window");
      PlayInWindow(*display, earlier, shaders, route);
      fs::copy(earlier / kKeptPictures, prepared / kKeptPictures, fs::copy_options::recursive);
      for (int launch = 0; launch < kLaunches; ++launch) {
        warm.push_back(LaunchWindow(*display, FreshCopy(prepared, folder / "window"), shaders, route));
      }
      Report(kColdFirstFrame, Median(cold, &WindowLaunch::firstFrame));
      Report(kColdHome, Median(cold, &WindowLaunch::home));
      Report(kWindowFirstFrame, Median(warm, &WindowLaunch::firstFrame));
      Report(kWindowHome, Median(warm, &WindowLaunch::home));
    });
    if (state.error_occurred()) return;

    Guarded(state, played, [&] {
      const WindowLaunch played = PlayInWindow(*display, FreshCopy(prepared, folder / "window"), shaders, route);
      Report(kFirstLevelStart, played.levelStart.longestMs);
      Report(kLevelLongest, played.level.longestMs);
      Report(kLevelP99, played.level.p99Ms);
      if (played.backHome) {
        Report(kHomeLongest, played.backHome->longestMs);
        Report(kHomeP99, played.backHome->p99Ms);
        Report(kBlackFrames, played.level.black + played.backHome->black);
        state.counters["home_frames_over_33_ms"] = played.backHome->over33Ms;
        state.counters["home_frames"] = played.backHome->frames;
      } else {
        for (const Target* target : {&kHomeLongest, &kHomeP99, &kBlackFrames}) {
          ReportMissing(*target, played.notBackHome);
        }
      }
      Report(kAtRest, played.restPercent);
      Report(kHomeMemory, played.homeMegabytes);
      Report(kLevelMemory, played.levelMegabytes);
      state.counters["home_proportional_mb"] = played.homeProportional;
      state.counters["level_proportional_mb"] = played.levelProportional;
      Report(kMinimised, played.minimisedPercent);
      state.counters["playing_cpu_percent"] = played.playingPercent;
      state.counters["frames_drawn_a_second_at_rest"] = played.restFramesPerSecond;
      state.counters["level_start_frames"] = played.levelStart.frames;
      state.counters["level_start_longest_processor_ms"] = played.levelStart.longestProcessorMs;
      if (played.laterLevelStart) {
        state.counters["later_level_start_longest_ms"] = played.laterLevelStart->longestMs;
        state.counters["later_level_start_longest_processor_ms"] = played.laterLevelStart->longestProcessorMs;
      }
      state.counters["level_frames"] = played.level.frames;
      state.counters["level_frames_over_33_ms"] = played.level.over33Ms;
    });
  }
}
BENCHMARK(Launch)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora::bench
