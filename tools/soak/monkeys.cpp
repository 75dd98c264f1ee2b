// Random actions at every stage of the game, many seeds at a time, each run followed by the way back to a level.

#include <poll.h>

#include "core/supported_language.h"
#include "core/user.h"
#include "engine/base/random.h"
#include "soak/child.h"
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
};

// A new player meets the tutorial, later ones the boosters, obstacles, the league and the live events.
constexpr std::array kStages{
    Stage{"a new player", 0, 0, 3},
    Stage{"level 10", 10, 0, 3},
    Stage{"level 30", 30, 0, 3},
    Stage{"level 80", 80, 0, 3},
    Stage{"level 30 with coins", 30, 50000, 3},
    Stage{"level 80 in the Halloween events", 80, 2000, 10},
    Stage{"the last level, where the levels start to loop", 200, 0, 3},
};

// Later players have chosen a language, each seed another.
std::string RecordAt(const Stage& stage, const DateTime& now, std::uint64_t seed) {
  if (stage.level == 0) return {};
  UserData record;
  record.user_language = SupportedLanguage::kAll.at(seed % SupportedLanguage::kAll.size()).name;
  record.level = stage.level;
  record.SetLevelToShow(stage.level);
  record.IsTutorial1Complete = true;
  record.heart_get_first_5_free = true;
  record.heart = 5;
  record.CoinTransaction(stage.coins);
  record.offline_time = now;
  record.league_weekly_number = now.IsoWeek();
  return record.ToJsonText();
}

void RunMonkey(const Start& start, int actions, const Reports& reports) {
  Driver driver;
  Boot(driver, start);
  const std::set<std::string> seen = driver.Monkey(actions);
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

struct Running {
  std::unique_ptr<DataFolder> folder;
  std::unique_ptr<Child> child;
  std::string title;
};

}  // namespace

Tally RunMonkeys(const SoakOptions& options) {
  Tally tally;
  std::vector<Running> running;
  const auto finish = [&](std::size_t index) {
    Running done = std::move(running[index]);
    running.erase(running.begin() + std::ptrdiff_t(index));
    try {
      const std::vector<Json> reports = done.child->Join();
      for (const Json& screen : reports.at(0)["screens"].Items()) tally.screens.insert(screen.AsString());
      tally.actions += options.actions;
    } catch (const std::exception& error) {
      tally.faults.push_back(fmt::format("{}: {}", done.title, error.what()));
    }
  };
  const auto finishOne = [&] {
    std::vector<pollfd> files;
    for (const Running& run : running) files.push_back({.fd = run.child->File(), .events = POLLIN});
    poll(files.data(), files.size(), -1);
    for (std::size_t index = 0; index < files.size(); ++index) {
      if (files[index].revents != 0) return finish(index);
    }
  };
  for (int run = 0; run < options.runs; ++run) {
    const Stage& stage = kStages[std::size_t(run) % kStages.size()];
    const std::uint64_t seed = options.seed + std::uint64_t(run);
    const DateTime now(2025, stage.month, 12 + int(seed % 7), 10);
    auto folder = std::make_unique<DataFolder>();
    // Phones come narrow and wide: every stage meets both.
    const Start start{.dataFolder = folder->Path(),
                      .now = now,
                      .seed = seed,
                      .record = RecordAt(stage, now, seed),
                      .size = {run / std::ssize(kStages) % 2 == 0 ? 720 : 900, 1600}};
    if (std::ssize(running) == options.jobs) finishOne();
    auto child = std::make_unique<Child>([&](const Reports& reports) { RunMonkey(start, options.actions, reports); });
    running.push_back({std::move(folder), std::move(child), fmt::format("{} with seed {}", stage.name, seed)});
    ++tally.runs;
  }
  while (!running.empty()) finishOne();
  return tally;
}

}  // namespace velmora
