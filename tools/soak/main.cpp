// Plays the game for long: careers, monkeys, kills, full disks, bad inputs, late remote values and the edges of time,
// each run in a process of its own.

#include <CLI/CLI.hpp>

#include "core/prelude.h"
#include "soak/soak.h"

// Runs the kinds one after another in the order given. A fault in one does not stop the next: it
// goes into the total and decides the exit code at the end. An exception does stop them, and the
// kinds behind it are not run.
int main(int argc, char** argv) {
  using namespace velmora;

  SoakOptions options;
  std::vector<std::string> kinds;
  // The names here must match those of the IsMember check below: a name that passes the check but
  // has no function here makes at() throw, perhaps after other kinds have run for hours.
  const std::map<std::string, std::function<Tally(const SoakOptions&)>> soaks{
      {"career", RunCareers},      {"monkey", RunMonkeys},          {"kill", RunKills},         {"disk", RunFullDisks},
      {"bad-input", RunBadInputs}, {"late-remote", RunLateRemotes}, {"time-edge", RunTimeEdges}};
  CLI::App commandLine("Soaks Velmora: plays it for long, in the real game, and reports the faults it finds.",
                       "velmora-soak");
  commandLine.add_option("kinds", kinds, "career, monkey, kill, disk, bad-input, late-remote or time-edge")
      ->required()
      ->check(CLI::IsMember({"career", "monkey", "kill", "disk", "bad-input", "late-remote", "time-edge"}));
  commandLine
      .add_option("--runs", options.runs,
                  "Careers, monkey runs, kills, bad inputs, late remote values or edges crossed")
      ->check(CLI::PositiveNumber);
  commandLine.add_option("--days", options.days, "The simulated days of a career")->check(CLI::PositiveNumber);
  commandLine.add_option("--levels", options.levels, "The least levels of a career")->check(CLI::NonNegativeNumber);
  commandLine.add_option("--actions", options.actions, "The random actions of a monkey run")
      ->check(CLI::PositiveNumber);
  commandLine.add_option("--seed", options.seed, "The first seed");
  commandLine
      .add_option("-j,--jobs", options.jobs, "Monkey runs, bad inputs, late remote values or edges crossed at a time")
      ->check(CLI::PositiveNumber);
  commandLine.add_option("--replay", options.replay, "A career's session to play again: the folder that it kept");
  commandLine.add_option("--now", options.replayNow, "The start of the session to play again");
  // Returns from main by itself on a bad argument or on --help, so nothing is prepared before the
  // options have been read.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    PrepareSoaks();
    Tally total;
    for (const std::string& kind : kinds) {
      const Tally tally = soaks.at(kind)(options);
      for (const std::string& fault : tally.faults) fmt::print(stderr, "{}: {}\n", kind, fault);
      fmt::print("{}{}: {}\n", tally.report, kind, tally.Summary());
      // Output to a pipe or a file is buffered, so without this a finished kind's report could
      // stay unseen while the next one runs, or be lost if the process dies.
      std::fflush(stdout);
      total.Add(tally);
    }
    return total.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    Log::LastWords("velmora-soak", error.what());
    return EXIT_FAILURE;
  }
}
