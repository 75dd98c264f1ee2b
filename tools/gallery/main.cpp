// Takes a picture of every screen of the game, reached through the driver as a player would, in one language and one
// width: velmora-gallery --language de --width 900 build/gallery/de-900

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "core/supported_language.h"
#include "drive/processes.h"
#include "engine/base/strings.h"
#include "engine/host/files.h"
#include "gallery/sights.h"

namespace velmora {
namespace {

struct Options {
  std::string language = "en";
  int width = 720;
  std::string folder;
  std::vector<std::string> names;
  // hardware_concurrency may return 0 when the number of cores is unknown; the max turns that into
  // one job.
  int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
};

// Finds the language name that a Visit is built with. The match is exact, so "DE" throws just as
// an unknown code does.
std::string LanguageOf(const std::string& code) {
  for (const Language& language : SupportedLanguage::kAll) {
    if (code == language.code) return language.name;
  }
  throw CLI::ValidationError("--language", "expected one of en, ar, fr, de, it, ja, ko, pt, ru, es, tr");
}

/// Throws, saying what went wrong.
void Take(const Sight& sight, const Options& options, const Files::Path& dataFolder) {
  Visit visit(LanguageOf(options.language));
  visit.Open({.dataFolder = dataFolder,
              .now = DateTime::ParseIso("2025-03-12T10:00:00"),
              .seed = 1,
              .size = {float(options.width), 1600}});
  sight.reach(visit);
  visit.Wait(sight.settle);
  // The picture is saved before the two checks below, so a sight that fails one of them still
  // leaves its file to look at.
  visit.Shot(Files::Path(options.folder) / (sight.name + ".png"));
  if (!visit.Errors().empty()) throw DriverError("an error was logged: " + visit.Errors().front());
  if (const auto spilt = OverflowingTexts(); !spilt.empty()) {
    throw DriverError(fmt::format("too long for its box: \"{}\"", Join(spilt, "\", \"")));
  }
}

/// Neither the machine's language nor its time zone changes a picture.
void TakeInProcess(const Sight& sight, const Options& options, const Files::Path& dataFolder) {
  // These settings hold for the whole process, so they come before Take builds the Visit. The
  // final 1 replaces a value that is already set.
  setenv("TZ", "UTC", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  unsetenv("LANGUAGE");
  // Makes the C library take up the new TZ; localtime_r, for one, need not look at it again by
  // itself.
  tzset();
  Take(sight, options, dataFolder);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  using namespace velmora;

  Options options;
  CLI::App commandLine("Takes a picture of every screen of Velmora, reached through the real game.", "velmora-gallery");
  commandLine.add_option("folder", options.folder, "Where the pictures go")->required();
  commandLine.add_option("-l,--language", options.language, "The player's language, by its code (en)");
  commandLine.add_option("-w,--width", options.width, "The width of the view, 1600 high (720)")
      ->check(CLI::Range(720, 900));
  commandLine.add_option("-s,--screen", options.names, "Only the pictures of these names");
  commandLine.add_option("-j,--jobs", options.jobs, "Games at a time")->check(CLI::PositiveNumber);
  // On a bad argument or --help this returns from main with CLI11's exit code, before the try
  // block.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    // Called only for its throw: a wrong code ends the run once, before any game starts.
    LanguageOf(options.language);
    Files::SetApplicationName("velmora");
    // The pointers stay valid because Sights() returns a static vector that does not change once
    // it is built.
    std::vector<const Sight*> sights;
    for (const Sight& sight : Sights()) {
      if (options.names.empty() || std::ranges::count(options.names, sight.name) > 0) sights.push_back(&sight);
    }
    if (sights.empty()) throw std::runtime_error("there is no such screen");
    std::filesystem::create_directories(options.folder);
    // A job is an index into the chosen sights, not into Sights(). With 40 chosen and 2 failures,
    // the line below says 38 of 40 and the exit status is a failure.
    const int failures = RunEachInProcess(
        std::ssize(sights), options.jobs, "velmora-gallery", [&](int job) { return sights[job]->name; },
        [&](int job, const Files::Path& dataFolder) { TakeInProcess(*sights[job], options, dataFolder); });
    fmt::print("{} of {} pictures taken in {}\n", std::ssize(sights) - failures, sights.size(), options.folder);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    Log::LastWords("velmora-gallery", error.what());
    return EXIT_FAILURE;
  }
}
