/*
 * Reads the options, boots the game once and then answers each line of standard input with one
 * line of JSON, until "quit", the end of the input or the game's own wish to end. Failed commands
 * are answered by RunCommand; errors in opening or booting reach main and end the process with a
 * failure code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/commands.h"
#include "engine/base/strings.h"
#include "engine/frame.h"

namespace velmora {
namespace {

constexpr int kLargestSide = 8192;

DateTime ParseTime(const std::string& text) {
  const std::optional<DateTime> time = DateTime::ParseIso(text);
  if (!time) throw CLI::ValidationError("--now", "expected a time such as 2025-03-12T10:00:00");
  return *time;
}

Vec2 ParseSize(const std::string& text) {
  const std::vector<std::string> sides = Split(text, 'x');
  // Zero stands for a side that is absent or no number, so "720", "720x" and "0x1600" all fail the
  // same range test.
  const auto side = [&](std::size_t index) {
    const int pixels = sides.size() == 2 ? ParseNumber<int>(sides[index]).value_or(0) : 0;
    if (pixels < 1 || pixels > kLargestSide) throw CLI::ValidationError("--size", "expected pixels such as 720x1600");
    return pixels;
  };
  return {side(0), side(1)};
}

void Drive(const DriverOptions& options) {
  Driver driver;
  driver.Open(options);
  driver.Boot();
  for (std::string line; std::getline(std::cin, line);) {
    // The flush of std::endl matters: a program that waits for this answer before it sends the
    // next line would otherwise hang.
    std::cout << RunCommand(driver, line).Dump() << std::endl;
    // The game may end itself, as the debug screen's clear-data button does.
    if (Trim(line) == "quit" || engine::Frame::IsQuitRequested()) break;
  }
  // Reached at the end of the input too, so the application is closed without a "quit".
  driver.Quit();
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  using namespace velmora;

  DriverOptions options;
  CLI::App commandLine("Runs Velmora without a window: one command a line in, one line of JSON out.", "velmora-drive");
  commandLine.add_option("--data", options.dataFolder, "Where the saved game lives")->type_name("DIR");
  commandLine.add_option_function<std::string>(
      "--now", [&](const std::string& text) { options.now = ParseTime(text); }, "The local time at the start");
  commandLine.add_option("--seed", options.seed, "Makes the run repeatable");
  commandLine.add_option_function<std::string>(
      "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The view in pixels (720x1600)");
  commandLine.set_version_flag("--version", "Velmora " VELMORA_VERSION);
  // Returns from main by itself on a bad option, and after --help or --version.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    Drive(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Log::LastWords("velmora-drive", error.what());
    return EXIT_FAILURE;
  }
}
