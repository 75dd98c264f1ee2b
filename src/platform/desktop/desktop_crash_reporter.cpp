#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <set>

#include "core/prelude.h"
#include "engine/base/immortal.h"
#include "engine/host/clock.h"
#include "engine/host/files.h"
#include "platform/crash_reporter.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr size_t kReportsKept = 20;
constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// The signal handler may not allocate, so all that it writes is prepared.
struct FatalReport {
  std::string file;
  std::string attributes;
};
std::atomic<const FatalReport*> g_FatalReport;
std::array<struct sigaction, NSIG> g_EarlierHandlers;
/// Lets the handler run when the stack itself has overflowed.
std::array<char, 1 << 16> g_SignalStack;

void OnFatalSignal(int signal) {
  const FatalReport& report = *g_FatalReport;
  if (const int file = open(report.file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644); file >= 0) {
    for (const std::string_view part : {"fatal signal: SIG", sigabbrev_np(signal), "\n", report.attributes.c_str()}) {
      if (write(file, part.data(), part.size()) < 0) break;
    }
    std::array<void*, 64> frames;
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), file);
    close(file);
  }
  sigaction(signal, &g_EarlierHandlers[signal], nullptr);
  raise(signal);
}

fs::path Folder() { return Files::DataFolder() / "crashes"; }

/// Names sort by age.
fs::path ReportFile(std::string_view suffix) {
  return Folder() / fmt::format("{}-{}.txt", Clock::Now().ToString("yyyyMMdd-HHmmss"), suffix);
}

void MakeRoomForReport() {
  std::error_code error;
  fs::create_directories(Folder(), error);
  std::set<fs::path> reports(fs::directory_iterator(Folder(), error), fs::directory_iterator{});
  while (reports.size() >= kReportsKept) Files::Remove(reports.extract(reports.begin()).value());
}

/// Writes the reports to crashes/ in the data folder, where they stay.
class DesktopCrashReporter final : public CrashReporter {
 public:
  void Start() override {
    MakeRoomForReport();
    SetAttributes({});
    Log::AddListener([this](LogLevel level, std::string_view message) {
      if (level == LogLevel::Error) ReportError(message);
    });

    // The first call loads the unwinder, which the handler must not have to do.
    void* frame = nullptr;
    backtrace(&frame, 1);
    stack_t stack{};
    sigaltstack(nullptr, &stack);
    if (stack.ss_flags & SS_DISABLE) {
      stack = {.ss_sp = g_SignalStack.data(), .ss_flags = 0, .ss_size = g_SignalStack.size()};
      sigaltstack(&stack, nullptr);
    }
    struct sigaction action{};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK;
    for (const int signal : kFatalSignals) sigaction(signal, &action, &g_EarlierHandlers[signal]);
  }

  void SetAttributes(Attributes attributes) override {
    auto report = std::make_unique<FatalReport>();
    report->file = ReportFile("fatal");
    for (const auto& [key, value] : attributes) report->attributes += fmt::format("{}: {}\n", key, value);
    g_FatalReport = report.get();
    m_Current = std::move(report);
  }

 private:
  /// An error may come back on every frame: each message is reported once in a run, and only the first few.
  void ReportError(std::string_view message) {
    if (m_Reported.size() >= kReportsKept || !m_Reported.emplace(message).second) return;
    MakeRoomForReport();
    try {
      Files::Write(ReportFile(fmt::format("error{:02}", m_Reported.size())),
                   fmt::format("error: {}\n{}", message, m_Current->attributes));
    } catch (const std::runtime_error& error) {
      Log::Warning("No crash report: {}", error.what());
    }
  }

  std::unique_ptr<FatalReport> m_Current;
  std::set<std::string> m_Reported;
};

}  // namespace

CrashReporter& CrashReporter::Get() { return Immortal<DesktopCrashReporter>(); }

}  // namespace velmora
