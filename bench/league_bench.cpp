#include <benchmark/benchmark.h>

#include <numeric>

#include "competitions/league/league_rules.h"
#include "core/sqlite_service.h"
#include "figures.h"
#include "measure.h"
#include "support/scratch_folder.h"

namespace velmora::bench {
namespace {

const Target kRewrite{"rewriting the 1000 rivals", "ms", Bound::AtMost, 10};

/// Happens inside a frame, when a league page opens after some hours. Real time, for the disk's syncs count too.
void RewriteRivals(benchmark::State& state) {
  const ScratchFolder folder;
  std::vector<LeagueUserData> rivals;
  for (int id = 1; id <= kLeagueRivals; ++id) rivals.push_back({id, "LatteLover", kLeagueRivals - id, 5, 2, 140, -3});
  std::vector<double> times;
  for ([[maybe_unused]] auto _ : state) {
    times.push_back(Milliseconds([&] { SQLiteService<LeagueUserData>::UpdateFileData(rivals, folder / "League.db"); }));
  }
  Report(kRewrite, std::reduce(times.begin(), times.end()) / double(times.size()));
}
BENCHMARK(RewriteRivals)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velmora::bench
