#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Log::Error("cannot read {}", path). Warnings and errors also go to standard error. Main thread only.
namespace Log {

void Write(LogLevel level, std::string_view message);
// Also writes to this file from now on, which is kept to a bounded size.
void OpenFile(const std::filesystem::path& file);
// Writes out what the file has buffered. Warnings and errors are written at once; the rest waits for this or the end.
void Flush();
// Listeners stay for the rest of the run. What a listener logs is written but not reported again.
void AddListener(std::function<void(LogLevel, std::string_view)> listener);

template <class... Arguments>
void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Arguments>(arguments)...));
}
template <class... Arguments>
void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
}
template <class... Arguments>
void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

// Logs the exception being handled as an error of `where`.
void CurrentException(std::string_view where);

// "program: message" and a line end on standard error, for a program's last words: it never throws, and a standard
// error that cannot be written (a full disk) is ignored.
void LastWords(std::string_view program, std::string_view message) noexcept;

}  // namespace Log

// Calls into game code. An exception that comes out is logged, and the caller goes on.
template <class Function>
void Guarded(std::string_view where, Function&& function) {
  try {
    function();
  } catch (...) {
    Log::CurrentException(where);
  }
}

}  // namespace engine
