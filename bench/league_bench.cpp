#include <benchmark/benchmark.h>

#include "competitions/league/league_rules.h"
#include "core/sqlite_service.h"
#include "support/scratch_folder.h"

namespace velmora {
namespace {

/// Happens inside a frame, when a league page opens after some hours: this must stay under 10 ms.
void RewriteRivals(benchmark::State& state) {
  const ScratchFolder folder;
  std::vector<LeagueUserData> rivals;
  for (int id = 1; id <= kLeagueRivals; ++id) rivals.push_back({id, "LatteLover", kLeagueRivals - id, 5, 2, 140, -3});
  for ([[maybe_unused]] auto _ : state) SQLiteService<LeagueUserData>::UpdateFileData(rivals, folder / "League.db");
}
BENCHMARK(RewriteRivals)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velmora
