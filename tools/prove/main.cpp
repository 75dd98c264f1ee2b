// Has the bot win every shipped level in the real game, with every seed that the game can deal it, and every level
// of the daily challenge in its own scene.

#include <CLI/CLI.hpp>
#include <thread>

#include "config/const.h"
#include "config/database/database_controller.h"
#include "config/registry/data_files.h"
#include "core/user.h"
#include "daily/challenge/daily_challenge_rules.h"
#include "daily/challenge/stack_minigame_controller.h"
#include "drive/board_view.h"
#include "drive/bot.h"
#include "drive/processes.h"
#include "engine/base/strings.h"
#include "engine/host/files.h"
#include "levels/level.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/geometry.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

struct Options {
  std::vector<std::string> names;
  bool oneSeed = false;
  std::string pictures;
  // `hardware_concurrency` may return 0 when the number is unknown, and at least one job is
  // needed.
  int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
};

// One game to play. At most one of `seed` and `challengeDay` is set, and the day decides which
// scene is loaded.
struct Trial {
  int number;
  std::string name;
  /// None for a level without a row of seeds.
  std::optional<int> seed;
  /// A level of the daily challenge, played in its own scene as the day that names it.
  std::optional<int> challengeDay;

  std::string Title() const { return seed ? fmt::format("{} with seed {}", name, *seed) : name; }
};

// Lists the funnel's levels with their seeds, then the daily challenge's levels. A list of names
// in the options narrows both; an empty one lets everything through.
std::vector<Trial> ListTrials(const Options& options) {
  DataSetConfig table = ReadDataFile<DatabaseConfig>("data_sets.json").allDataSets.at(0);
  table.InitializeDataSet();
  const auto cell = [&table](const std::string& name, const char* key) {
    std::vector<std::string> items = Split(Unquoted(table.Data[name][key]), ',');
    // Empty items have to go, since `stoi` throws on them.
    std::erase(items, "");
    return items;
  };

  std::vector<Trial> trials;
  const auto add = [&](int number, const std::string& name, const std::string& listedName) {
    if (!options.names.empty() && std::ranges::count(options.names, name) == 0) return;
    std::vector<int> seeds;
    // When both names are the same, the easy seeds are read twice; the set below drops the
    // repeats.
    for (const auto& list : {cell(listedName, "easySeeds"), cell(name, "easySeeds"), cell(name, "normalSeeds")}) {
      for (const std::string& seed : list) seeds.push_back(std::stoi(seed));
    }
    if (seeds.empty()) trials.push_back({number, name});
    // With seeds 7, 3 and 7 the set plays 3 and 7, while one seed means 7, the first listed and
    // not the smallest. The test for an empty list keeps `begin() + 1` from stepping past the end.
    for (const int seed :
         std::set(seeds.begin(), options.oneSeed && !seeds.empty() ? seeds.begin() + 1 : seeds.end())) {
      trials.push_back({number, name, seed});
    }
  };
  const Json funnel = ReadDataFile<Json>("levelFunnel/levelFunnel.json");
  for (int number = 1; const std::string& name : Split(funnel["levels"].Items().at(0).AsString(), ',')) {
    add(number, name, name);
    // H12 also brings in E12 at the same number, with the easy seeds of H12's row joined to those
    // of its own.
    if (name.starts_with('H')) add(number, "E" + name.substr(1), name);
    ++number;
  }
  // Each day's level, dealt as every player gets it.
  std::set<std::string> challengeLevels;
  for (const auto& [day, name] : ReadDataFile<std::map<std::string, std::string>>("daily_challenge_levels.json")) {
    // A level that several days share is played once, for the first of them in the order of the
    // map's text keys, where "10" comes before "9".
    if (!challengeLevels.insert(name).second) continue;
    if (!options.names.empty() && std::ranges::count(options.names, name) == 0) continue;
    trials.push_back({LEVEL_UNLOCK_DAILY_CHALLENGE, name, std::nullopt, std::stoi(day)});
  }
  return trials;
}

void LoadChallengeLevel(Driver& driver, const Trial& trial) {
  User::currentChallengeIndex = *trial.challengeDay;
  // The controller is there to take the level only once its scene has loaded, hence the callback.
  // It holds its own copy of the name.
  ScreenManager::Load<StackMinigameController>(std::string(StackMinigameController::NAME),
                                               [name = trial.name](Handle<StackMinigameController> game) {
                                                 if (game) game->Init(name);
                                               });
  driver.UntilScene(StackMinigameController::NAME);
  driver.UntilReady();
}

void TakePicture(Driver& driver, const Files::Path& file) {
  constexpr float kRideInTime = 1.5f;
  ClosePopups(driver);
  driver.Wait(kRideInTime);
  driver.Shot(file);
}

/// Throws, saying what went wrong.
void Run(const Trial& trial, const Options& options, const Files::Path& dataFolder) {
  Driver driver;
  // Every trial starts from the same clock and seed, so a difference between two trials comes from
  // the level, its seed or its day.
  driver.Open({.dataFolder = dataFolder, .now = DateTime::ParseIso("2025-03-12T10:00:00"), .seed = 1});
  driver.Boot();
  driver.UntilScene("Game");
  User::data->level = trial.number;
  User::data->SetLevelToShow(trial.number);
  trial.challengeDay ? LoadChallengeLevel(driver, trial) : driver.LoadNamedLevel(trial.name, trial.seed.value_or(0));
  // Leaves before any of the checks below, so a picture says nothing about whether the level can
  // be won.
  if (!options.pictures.empty()) return TakePicture(driver, Files::Path(options.pictures) / (trial.name + ".png"));

  const auto [won, taps] = PlayLevel(driver);
  const BoardView board = BoardView::Read();
  // Comes before the result, so a game that was won but logged an error still fails.
  if (!driver.Errors().empty()) throw DriverError("an error was logged: " + driver.Errors().front());
  if (!won) throw DriverError(fmt::format("lost after {} taps, with {} cups left", taps, board.cups));
  // A win counts only on the level that was asked for and with the starting number of slots; an
  // added slot would make it easier than shipped.
  if (board.level != trial.name || board.slots != geometry::kStartSlots)
    throw DriverError("it was not played as shipped");
  // Without seeds the level was played in one order only, which proves enough just when its queue
  // is not shuffled.
  if (!trial.seed && !GameController::instance->CurrentLevel()->noRandomQueue) {
    throw DriverError("it is shuffled, but has no row of seeds");
  }
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  using namespace velmora;

  Options options;
  CLI::App commandLine("Proves Velmora's levels winnable by playing them in the real game.", "velmora-prove");
  commandLine.add_option("levels", options.names, "Only the levels of these names");
  commandLine.add_flag("--one-seed", options.oneSeed, "Plays each level with the first of its seeds only");
  commandLine.add_option("--pictures", options.pictures, "Plays nothing, and saves a picture of each board here")
      ->check(CLI::ExistingDirectory);
  commandLine.add_option("-j,--jobs", options.jobs, "Games at a time")->check(CLI::PositiveNumber);
  CLI11_PARSE(commandLine, argc, argv);
  // Pictures are named by level alone, so several seeds of one level would write to the same file.
  options.oneSeed |= !options.pictures.empty();

  try {
    Files::SetApplicationName("velmora");
    const std::vector<Trial> trials = ListTrials(options);
    if (trials.empty()) throw std::runtime_error("there is no such level");
    // Each trial runs in a process and data folder of its own, so the game's global state, such as
    // the user's level, does not carry over to the next. `jobs` limits how many run at a time.
    const int failures = RunEachInProcess(
        std::ssize(trials), options.jobs, "velmora-prove", [&](int job) { return trials[job].Title(); },
        [&](int job, const Files::Path& dataFolder) { Run(trials[job], options, dataFolder); });
    fmt::print("{} of {} games passed\n", std::ssize(trials) - failures, trials.size());
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    Log::LastWords("velmora-prove", error.what());
    return EXIT_FAILURE;
  }
}
