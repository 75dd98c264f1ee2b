// Random actions at every stage of the game, many seeds at a time, each run followed by the way back to a level.

#include "engine/base/random.h"
#include "soak/child.h"
#include "soak/event_screens.h"
#include "soak/player.h"
#include "soak/soak.h"

namespace velmora {
namespace {

struct Stage {
  const char* name;
  int level;
  int coins;
  // The month of a calendar event, when the weekly ones run too.
  int month;
  // The control that leads into the screen or scene where the monkey starts, when it is in reach; home otherwise.
  const char* entry = "";
  // The day of March 2025 on which that event runs; 0 for any of the week from the 12th, each seed another.
  int day = 0;
};

// A new player meets the tutorial, later ones the boosters, obstacles, the league and the live events; then the monkey
// starts inside each event's screen, and in the two scenes of their own (the daily challenge's and the bomb bridge's),
// on a day when the event runs.
std::vector<Stage> Stages() {
  std::vector<Stage> stages{
      Stage{"a new player", 0, 0, 3},
      Stage{"level 10", 10, 0, 3},
      Stage{"level 30", 30, 0, 3},
      Stage{"level 80", 80, 0, 3},
      Stage{"level 30 with coins", 30, 50000, 3},
      Stage{"level 80 in the Halloween events", 80, 2000, 10},
      Stage{"the last level, where the levels start to loop", 200, 0, 3},
  };
  for (const EventScreen& event : kEventScreens) stages.push_back({event.name, 80, 0, 3, event.entry, event.day});
  return stages;
}

void RunMonkey(const Start& start, const Stage& stage, int actions, const Reports& reports) {
  Driver driver;
  Boot(driver, start);
  // Where the monkey starts counts among the places that it saw: the scene, or the screen that the entry opened.
  std::set<std::string> seen;
  if (*stage.entry && Player(driver).Enter(stage.entry)) {
    driver.Wait(1);
    seen.insert(driver.TopScreen().empty() ? Scenes::Current() : driver.TopScreen());
  }
  seen.merge(driver.Monkey(actions));
  driver.Resume();
  if (const auto negative = NegativeBalances(driver.Record()); !negative.empty()) {
    throw DriverError("a negative balance: " + negative.front());
  }
  CheckNoError(driver);
  Player(driver).ReachLevel();
  driver.Quit();
  CheckNoError(driver);
  reports.Send(Json::Object({{"screens", Json::Array({seen.begin(), seen.end()})}}));
}

}  // namespace

Tally RunMonkeys(const SoakOptions& options) {
  Tally tally;
  const std::vector<Stage> stages = Stages();
  ChildPool pool(options.jobs, tally.faults);
  for (int run = 0; run < options.runs; ++run) {
    const Stage& stage = stages[std::size_t(run) % stages.size()];
    const std::uint64_t seed = options.seed + std::uint64_t(run);
    const DateTime now(2025, stage.month, stage.day > 0 ? stage.day : 12 + int(seed % 7), 10);
    auto folder = std::make_shared<const DataFolder>();
    // Phones come narrow and wide: every stage meets both.
    const Start start{.dataFolder = folder->Path(),
                      .now = now,
                      .seed = seed,
                      .record = PlayerRecord(stage.level, stage.coins, now, seed),
                      .size = {run / std::ssize(stages) % 2 == 0 ? 720 : 900, 1600}};
    pool.Add(
        fmt::format("{} with seed {}", stage.name, seed),
        [&](const Reports& reports) { RunMonkey(start, stage, options.actions, reports); },
        [&](const std::vector<Json>& reports) {
          for (const Json& screen : reports.at(0)["screens"].Items()) tally.screens.insert(screen.AsString());
          tally.actions += options.actions;
        },
        folder);
    ++tally.runs;
  }
  pool.Finish();
  return tally;
}

}  // namespace velmora
