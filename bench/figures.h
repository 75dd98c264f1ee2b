#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velmora::bench {

enum class Bound { AtMost, AtLeast };

// A figure that the game promises, and the limit that it must keep.
struct Target {
  std::string name;
  std::string unit;
  Bound bound;
  double limit;
};

// Keeps a measured figure, to be printed beside its target once every benchmark has run.
void Report(const Target& target, double value);
// Says why a figure could not be measured on this machine.
void ReportMissing(const Target& target, std::string reason);
// Prints the table of figures and targets. False when one of them misses.
bool PrintReport();

// Runs a benchmark's body. Where it throws, the benchmark is skipped with the message, and its targets are marked as
// not measured.
void Guarded(benchmark::State& state, const std::vector<const Target*>& targets, const std::function<void()>& body);

using Figures = std::map<std::string, double>;

// What a process of its own measured, and the most memory that it held.
struct ChildResult {
  Figures figures;
  double peakMegabytes = 0;
};

// Runs `work` in a forked process, since the game's state is static and a process can boot it only once. An exception
// that leaves `work` fails the parent's call, with its message.
ChildResult InChild(const std::function<void(Figures&)>& work);

}  // namespace velmora::bench
