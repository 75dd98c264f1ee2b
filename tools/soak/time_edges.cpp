// The edges of time crossed with a screen open: a minute's turn, an hour's, midnight, Monday 00:00, a month's end,
// the year's turn and the two changes of summer time. The player comes back to the open screen a few seconds before
// the edge, and the clock goes through it in small steps; each page of home, each event's screen and each other
// screen that shows a table meets each edge in turn.

#include "engine/canvas/hit_test.h"
#include "soak/child.h"
#include "soak/event_screens.h"
#include "soak/player.h"
#include "soak/soak.h"

namespace velmora {
namespace {

// A zone that has summer time; its clock crosses the other edges as well as UTC's does.
constexpr char kZone[] = "Europe/Berlin";
// The clock comes this close to the edge in the background, and then goes through it by steps of a few frames.
constexpr double kLead = 3;
constexpr float kStep = 0.1f;
constexpr int kMostMoves = 40;
constexpr float kSettleTime = 0.5f;

struct TimeEdge {
  const char* name;
  // The first moment past the next such edge after `now`: local, or UTC for one that names an instant.
  DateTime (*after)(DateTime now);
};

DateTime NextMultiple(DateTime now, int64_t ticks) {
  return DateTime::FromTicks((now.Ticks() / ticks + 1) * ticks, now.Kind());
}

constexpr std::array kTimeEdges{
    TimeEdge{"a minute's turn", [](DateTime now) { return NextMultiple(now, TimeSpan::kTicksPerMinute); }},
    TimeEdge{"an hour's turn", [](DateTime now) { return NextMultiple(now, TimeSpan::kTicksPerHour); }},
    TimeEdge{"midnight", [](DateTime now) { return NextMultiple(now, TimeSpan::kTicksPerDay); }},
    TimeEdge{"Monday 00:00",
             [](DateTime now) { return now.Date().AddDays(7 - (static_cast<int>(now.DayOfWeek()) + 6) % 7); }},
    TimeEdge{"a month's end", [](DateTime now) { return DateTime(now.Year(), now.Month(), 1).AddMonths(1); }},
    TimeEdge{"the year's turn", [](DateTime now) { return DateTime(now.Year() + 1, 1, 1); }},
    // 02:00 becomes 03:00, and in the autumn 03:00 becomes 02:00 again.
    TimeEdge{"the start of summer time", [](DateTime) { return DateTime(2025, 3, 30, 1, 0, 0, DateKind::Utc); }},
    TimeEdge{"the end of summer time", [](DateTime) { return DateTime(2025, 10, 26, 1, 0, 0, DateKind::Utc); }},
};

// Home's own page, besides the other pages that the events and the tables lead to.
constexpr EventScreen kHomePage{"home", "HomeTab", ""};

std::vector<EventScreen> Screens() {
  std::vector<EventScreen> screens{kHomePage};
  std::ranges::copy(kEventScreens, std::back_inserter(screens));
  std::ranges::copy(kTableScreens, std::back_inserter(screens));
  return screens;
}

bool IsOpen(const Driver& driver, const EventScreen& screen) {
  if (*screen.screen == '\0') return Scenes::Current() == "Home" && driver.TopScreen().empty();
  return driver.TopScreen() == screen.screen || (Scenes::Current() == screen.screen && driver.TopScreen().empty());
}

// What is open: the top screen, or the scene.
std::string Shown(const Driver& driver) {
  return driver.TopScreen().empty() ? std::string(Scenes::Current()) : driver.TopScreen();
}

// From home by the entry's control, and through what the event shows first; what greets the player on the way is
// closed. A level that comes first is played, unless it is the screen.
bool Open(Driver& driver, const EventScreen& screen, std::vector<std::string>& trail) {
  Player player(driver);
  const bool isLevel = std::string_view(screen.screen) == "Game";
  bool isTapped = false;
  for (int move = 0; move < kMostMoves; ++move) {
    driver.Wait(kSettleTime);
    // A page of home is one once its tab is tapped; an event may greet the player with its screen.
    if ((isTapped || *screen.screen) && IsOpen(driver, screen)) return true;
    trail.push_back(Shown(driver));
    const auto way = std::ranges::find_if(kWaysIn, [&](const char* name) { return driver.CanTap(name); });
    if (Scenes::Current() == "Game" && !isLevel) {
      if (!player.ReachHome()) player.PlayLevel();
      isTapped = false;
    } else if (!isTapped && driver.CanTap(screen.entry)) {
      trail.push_back(fmt::format("tap {}", screen.entry));
      driver.Tap(screen.entry);
      isTapped = true;
    } else if (!isTapped && driver.Screens().empty()) {
      // Until the home's tab and its buttons are in.
      if (!player.ReachHome()) player.PlayLevel();
    } else if (isTapped && screen.via && driver.CanTap(screen.via)) {
      driver.Tap(screen.via);
    } else if (way != kWaysIn.end() && !driver.Screens().empty()) {
      trail.push_back(fmt::format("tap {}", *way));
      driver.Tap(*way);
    } else if (!driver.Screens().empty()) {
      driver.Back();
    } else if (driver.CanTap("Close")) {
      // A dialog over home that is no screen, such as the store's purchase sheet.
      driver.Tap("Close");
    } else {
      // What the entry opened has gone again, as a first join does that only shows its start.
      isTapped = false;
    }
  }
  return false;
}

// Back a few seconds before the edge, as from the background, and through it a few frames at a time.
void Cross(Driver& driver, DateTime edge) {
  if (const double left = (edge.ToUtc() - Clock::UtcNow()).TotalSeconds(); left > kLead) {
    driver.Pause();
    driver.Skip(left - kLead);
    driver.Resume();
  }
  for (int step = 0; step < int(2 * kLead / kStep); ++step) driver.Wait(kStep);
}

void RunTimeEdge(const Start& start, const EventScreen& screen, const TimeEdge& edge, const Reports& reports) {
  setenv("TZ", kZone, 1);
  tzset();
  Driver driver;
  Boot(driver, start);
  std::vector<std::string> trail;
  if (!Open(driver, screen, trail)) {
    std::vector<std::string> controls;
    for (const ReachableControl& control : ReachableControls()) controls.push_back(control.name);
    throw DriverError(fmt::format("{} could not be opened: the scene {}, with screens [{}] and controls [{}], after {}",
                                  screen.name, Scenes::Current(), Join(driver.Screens(), ", "), Join(controls, ", "),
                                  Join(trail, ", ")));
  }
  const std::string before = Shown(driver);
  const DateTime at = edge.after(Clock::Now() + TimeSpan::FromSeconds(kLead + 1));
  Cross(driver, at);
  const std::string after = Shown(driver);
  CheckNoError(driver);
  Player(driver).ReachLevel();
  driver.Quit();
  CheckNoError(driver);
  reports.Send(Json::Object({{"at", at.ToIso()}, {"before", before}, {"after", after}}));
}

}  // namespace

Tally RunTimeEdges(const SoakOptions& options) {
  const std::vector<EventScreen> screens = Screens();
  Tally tally;
  ChildPool pool(options.jobs, tally.faults);
  for (int run = 0; run < options.runs; ++run) {
    // Each round of the screens takes the edges one further on, so that every screen meets every edge.
    const EventScreen& screen = screens[std::size_t(run) % screens.size()];
    const TimeEdge& edge = kTimeEdges[std::size_t(run + run / std::ssize(screens)) % kTimeEdges.size()];
    const std::uint64_t seed = options.seed + std::uint64_t(run);
    // The card season is not on every day of the week: the 12th has every event that runs on no day of its own.
    const DateTime now(2025, 3, screen.day > 0 ? screen.day : 12, 10);
    auto folder = std::make_shared<const DataFolder>();
    const Start start{.dataFolder = folder->Path(), .now = now, .seed = seed, .record = PlayerRecord(80, 0, now, seed)};
    pool.Add(
        fmt::format("{} with {} open, seed {}", edge.name, screen.name, seed),
        [&](const Reports& reports) { RunTimeEdge(start, screen, edge, reports); },
        [&tally, &screen, &edge, seed](const std::vector<Json>& reports) {
          const Json& crossed = reports.at(0);
          tally.screens.insert(screen.name);
          ++tally.actions;
          tally.report +=
              fmt::format("{} ({}) with {} open, seed {}: {} before, {} after\n", edge.name, crossed["at"].AsString(),
                          screen.name, seed, crossed["before"].AsString(), crossed["after"].AsString());
        },
        folder);
    ++tally.runs;
  }
  pool.Finish();
  return tally;
}

}  // namespace velmora
