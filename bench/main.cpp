#include <benchmark/benchmark.h>

#include "figures.h"

// Runs the benchmarks, then prints every figure beside its target. The exit status stays 0 when a figure misses: the
// table says so, and a slow machine is no failure of the build.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  velmora::bench::PrintReport();
  return 0;
}
