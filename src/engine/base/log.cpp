#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdio>
#include <vector>

#include "engine/base/immortal.h"

namespace engine::Log {
namespace {

constexpr std::size_t kFileSizeLimit = 1 << 20;
constexpr std::size_t kOlderFilesKept = 1;

struct State {
  State() {
    logger.sinks().front()->set_level(spdlog::level::warn);
    logger.set_pattern("%l: %v");
    logger.flush_on(spdlog::level::warn);
  }

  spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::vector<std::function<void(LogLevel, std::string_view)>> listeners;
  bool reporting = false;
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
  if (std::exchange(state.reporting, true)) return;
  for (const auto& listener : state.listeners) Guarded("log listener", [&] { listener(level, message); });
  state.reporting = false;
}

void OpenFile(const std::filesystem::path& file) {
  try {
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kFileSizeLimit, kOlderFilesKept);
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
    throw;
  } catch (const std::exception& error) {
    Error("exception in {}: {}", where, error.what());
  } catch (...) {
    Error("unknown exception in {}", where);
  }
}

}  // namespace engine::Log
