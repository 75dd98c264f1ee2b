/*
 * Reads the command line, then opens, runs and closes the game. An exception on the way is logged,
 * shown to the player and turned into a failing exit status.
 */
#include <CLI/CLI.hpp>

#include "app/application.h"
#include "engine/host/desktop.h"

int main(int argc, char** argv) {
  using namespace velmora;

  std::string dataFolder;
  CLI::App commandLine("Velmora, a coffee-sorting puzzle.", "velmora");
  commandLine.add_option("--data", dataFolder, "Where the saved game lives (default: $XDG_DATA_HOME/velmora)")
      ->type_name("DIR");
  commandLine.set_version_flag("--version", "Velmora " VELMORA_VERSION);
  // On --help, --version or a bad option this returns from main, before a data folder is touched.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    Application::Open(dataFolder);
    const int status = engine::Desktop::Run("Velmora", Application::Boot);
    Application::Close();
    return status;
  } catch (const std::exception& error) {
    engine::Log::LastWords("velmora", error.what());
    // Started from a menu, the player would never see stderr.
    engine::Desktop::ShowError("Velmora", error.what());
    return EXIT_FAILURE;
  }
}
