/*
 * Carries measurements from forked processes to one table of figures and targets. InChild runs the
 * work in a child, which sends its figures as lines of text through a pipe, and the parent turns
 * them back into a map or an exception. Guarded catches that exception and marks the targets as
 * missing. Report and ReportMissing add to a static list that PrintReport reads at the end; a
 * child has only its own copy of that list, so reporting belongs in the parent.
 */
#include "figures.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "measure.h"

namespace velmora::bench {
namespace {

// Without a value the figure was not measured, and `missing` holds the reason.
struct Line {
  Target target;
  std::optional<double> value;
  std::string missing;
};

std::vector<Line>& Lines() {
  static std::vector<Line> lines;
  return lines;
}

// The limits themselves count as met: 60 draw calls pass a limit of at most 60. A figure without a
// value never does.
bool Meets(const Line& line) {
  if (!line.value) return false;
  return line.target.bound == Bound::AtMost ? *line.value <= line.target.limit : *line.value >= line.target.limit;
}

// From 100 up there are no decimals, below it three significant digits: 30000 stays 30000 and
// 0.6123 becomes 0.612.
std::string Number(double value) { return value >= 100 ? fmt::format("{:.0f}", value) : fmt::format("{:.3g}", value); }

// Reads until every write end of the pipe is closed. A read interrupted by a signal is tried
// again; any other error ends the text where it stands.
std::string ReadAll(int descriptor) {
  std::string text;
  char buffer[4096];
  for (ssize_t read; (read = ::read(descriptor, buffer, sizeof buffer)) != 0;) {
    if (read > 0)
      text.append(buffer, std::size_t(read));
    else if (errno != EINTR)
      break;
  }
  return text;
}

}  // namespace

void Report(const Target& target, double value) { Lines().push_back({target, value, {}}); }

void ReportMissing(const Target& target, std::string reason) { Lines().push_back({target, {}, std::move(reason)}); }

bool PrintReport() {
  // The longest name is found first, so that all rows line up. With no lines at all the result is
  // true.
  std::size_t width = 0;
  for (const Line& line : Lines()) width = std::max(width, line.target.name.size());
  bool allMet = true;
  fmt::print("\n{:<{}}  {:>9}  {:>9}\n", "Figure", width, "Measured", "Target");
  for (const Line& line : Lines()) {
    const std::string limit =
        fmt::format("{} {}", line.target.bound == Bound::AtMost ? "<=" : ">=", Number(line.target.limit));
    const bool met = Meets(line);
    allMet = allMet && met;
    fmt::print("{:<{}}  {:>9}  {:>9}  {:<11}  {}\n", line.target.name, width, line.value ? Number(*line.value) : "-",
               limit, line.target.unit,
               met          ? "ok"
               : line.value ? "MISSED"
                            : "not measured: " + line.missing);
  }
  std::fflush(stdout);
  return allMet;
}

void Guarded(benchmark::State& state, const std::vector<const Target*>& targets, const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    for (const Target* target : targets) ReportMissing(*target, error.what());
  }
}

ChildResult InChild(const std::function<void(Figures&)>& work) {
  int channel[2];
  if (pipe(channel) != 0) throw std::runtime_error("cannot make a pipe");
  // Text still waiting in the stdio buffers would be copied by the fork and printed by both
  // processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    close(channel[0]);
    std::string answer;
    int status = EXIT_SUCCESS;
    try {
      Figures figures;
      work(figures);
      for (const auto& [name, value] : figures) answer += fmt::format("{} {}\n", name, value);
      answer += fmt::format("peak {}\n", StatusMegabytes("self", "VmHWM"));
    } catch (const std::exception& error) {
      // Replaces whatever was already gathered, so a failed child sends its error and no figures.
      answer = fmt::format("error {}\n", error.what());
      status = EXIT_FAILURE;
    }
    // A write may take only part of the text, so the next one goes on from there.
    for (std::size_t written = 0; written < answer.size();) {
      const ssize_t wrote = write(channel[1], answer.data() + written, answer.size() - written);
      if (wrote <= 0) break;
      written += std::size_t(wrote);
    }
    std::fflush(nullptr);
    // The game's statics are left as they are, as a killed game leaves them.
    _exit(status);
  }
  // The parent's own copy of the write end would keep the pipe open, and ReadAll would never reach
  // its end.
  close(channel[1]);
  // Read before waiting: a child whose answer overfills the pipe blocks until someone reads, and a
  // parent already waiting for it would wait for ever.
  const std::string answer = ReadAll(channel[0]);
  close(channel[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);

  // Whichever the kernel counts higher: the high-water mark as the process saw it last, or as it ended.
  ChildResult result{.peakMegabytes = double(usage.ru_maxrss) / 1024};
  // A line is a name, which may hold spaces, and a number after the last space.
  std::istringstream lines(answer);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t space = line.rfind(' ');
    // Tested before the line is split, since a message need not end in a number.
    if (line.starts_with("error ")) throw std::runtime_error(line.substr(6));
    if (space == std::string::npos) continue;
    // "open PiggyBank 4.5" gives the name "open PiggyBank" and the value 4.5.
    const std::string name = line.substr(0, space);
    const double value = std::stod(line.substr(space + 1));
    if (name == "peak") {
      result.peakMegabytes = std::max(result.peakMegabytes, value);
    } else {
      result.figures[name] = value;
    }
  }
  // A child killed by a signal sends no error line, so its exit status is what tells; any figures
  // that did arrive are dropped.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS) throw std::runtime_error("the measuring process died");
  return result;
}

}  // namespace velmora::bench
