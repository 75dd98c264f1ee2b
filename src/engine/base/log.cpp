/*
 * Sends each message through one shared logger to standard error and, once a file is opened, to
 * that file too, then hands it to the listeners. The logger, the listeners and two flags live in
 * one state that is built on first use. Last words bypass all of this and write straight to
 * standard error, so they still work when the logger itself fails.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "engine/base/immortal.h"

namespace engine::Log {
namespace {

// With one older file kept beside the current one, the log takes about 2 MiB at most.
constexpr std::size_t kFileSizeLimit = 1 << 20;
constexpr std::size_t kOlderFilesKept = 1;

struct State {
  State() {
    // Only this sink is limited to warnings, so information still reaches a file sink added later.
    logger.sinks().front()->set_level(spdlog::level::warn);
    logger.set_pattern("%l: %v");
    logger.flush_on(spdlog::level::warn);
    // The library's own words for a file that cannot be written are a raw line on the standard error, at every
    // write. One sentence says it instead, once: the game goes on, and only the log is lost.
    logger.set_error_handler([this](const std::string& problem) {
      // The exchange returns the old flag, so only the first failure gets past this line.
      if (std::exchange(toldOfLostFile, true)) return;
      LastWords(program_invocation_short_name,
                fmt::format("the log cannot be written ({}), and the game goes on without it. Free some space on the "
                            "disk, or check that the log's folder can be written.",
                            problem));
    });
  }

  spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::vector<std::function<void(LogLevel, std::string_view)>> listeners;
  bool reporting = false;
  bool toldOfLostFile = false;
};

spdlog::level::level_enum ToLibraryLevel(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: break;
  }
  return spdlog::level::err;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
  auto& state = Immortal<State>();
  state.logger.log(ToLibraryLevel(level), message);
  // A listener that logs, or whose exception Guarded logs, comes back into Write. The flag is then
  // already set, so that message is written but starts no second round.
  if (std::exchange(state.reporting, true)) return;
  for (const auto& listener : state.listeners) Guarded("log listener", [&] { listener(level, message); });
  state.reporting = false;
}

void OpenFile(const std::filesystem::path& file) {
  try {
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kFileSizeLimit, kOlderFilesKept);
    // The pattern set in State reached only the sink present at that time, so the file sink needs
    // its own.
    sink->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
    Immortal<State>().logger.sinks().push_back(std::move(sink));
  } catch (const spdlog::spdlog_ex& error) {
    Warning("no log file: {}", error.what());
  }
}

void Flush() { Immortal<State>().logger.flush(); }

void AddListener(std::function<void(LogLevel, std::string_view)> listener) {
  Immortal<State>().listeners.push_back(std::move(listener));
}

void LastWords(std::string_view program, std::string_view message) noexcept {
  for (const std::string_view part : {program, std::string_view(": "), message, std::string_view("\n")}) {
    if (std::fwrite(part.data(), 1, part.size(), stderr) != part.size()) break;
  }
  std::fflush(stderr);
}

void CurrentException(std::string_view where) {
  try {
    // Rethrows the exception being handled to learn its type, so this must be called from within a
    // catch block; elsewhere a bare throw ends the program.
    throw;
  } catch (const std::exception& error) {
    Error("exception in {}: {}", where, error.what());
  } catch (...) {
    Error("unknown exception in {}", where);
  }
}

}  // namespace engine::Log
