/*
 * A command-line tool that runs one named operation on the level files and reports the result as
 * its exit code. Arguments are checked before anything is loaded, and the log listener is in place
 * before the operation starts, so that its messages reach standard output. An operation that
 * returns false and one that throws both end in failure.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "devtools/levelfiles/migrate_data.h"
#include "engine/host/files.h"
#include "platform/settings.h"

namespace velmora {
namespace {

// Run compares against these same spellings, so a name must be changed in both places.
constexpr std::string_view kOperations[] = {"ReplaceSomeText", "RoundValue",   "OptimizeObjectId", "OptimizeJson",
                                            "MigarteStep1",    "FindOldLevel", "ReadJson"};

bool Run(const MigrateData& tool, std::string_view operation, const std::string& file) {
  if (operation == "ReplaceSomeText") return tool.ReplaceSomeText();
  if (operation == "RoundValue") return tool.RoundValue();
  if (operation == "OptimizeObjectId") return tool.OptimizeObjectId();
  if (operation == "OptimizeJson") return tool.OptimizeJson();
  if (operation == "MigarteStep1") return tool.MigarteStep1();
  if (operation == "FindOldLevel") return tool.FindOldLevel();
  // The command line admits only the names in kOperations, which leaves ReadJson here. A name
  // added to that list without a branch above would also land here.
  return tool.ReadJson(file);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  using namespace velmora;

  std::string assets;
  std::string operation;
  std::string file;
  CLI::App commandLine("Rewrites the level files of a streaming-assets folder, one operation over all of them.",
                       "velmora-levels");
  commandLine.add_option("--assets", assets, "The folder that holds JsonLevelData (default: the game's assets)")
      ->type_name("DIR");
  commandLine.add_option("OPERATION", operation, "What to do")
      ->required()
      ->check(CLI::IsMember(std::vector<std::string>(std::begin(kOperations), std::end(kOperations))));
  commandLine.add_option("FILE", file,
                         "For ReadJson: the level file to write out as AAA.json, by its path or by a name such as L12");
  commandLine.set_version_flag("--version", "Velmora " VELMORA_VERSION);
  CLI11_PARSE(commandLine, argc, argv);
  // FILE is optional to the parser because the other operations do without it, so the one that
  // needs it is checked by hand.
  if (operation == "ReadJson" && file.empty()) {
    fmt::print(stderr, "velmora-levels: ReadJson needs the FILE to read\n");
    return EXIT_FAILURE;
  }

  try {
    Files::SetApplicationName("velmora");
    // Only the key is needed, and it is the game's.
    Settings::Load();
    // Passes on information lines alone, which keeps warnings and errors out of standard output.
    Log::AddListener([](LogLevel level, std::string_view message) {
      if (level == LogLevel::Info) std::cout << message << '\n';
    });
    const MigrateData tool(assets.empty() ? Files::AssetFolder() : Files::Path(assets));
    const bool done = Run(tool, operation, file);
    std::cout.flush();
    return done ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "velmora-levels: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
