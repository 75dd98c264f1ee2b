#include <benchmark/benchmark.h>

#include <numeric>

#include "core/user.h"
#include "engine/host/prefs.h"
#include "figures.h"
#include "measure.h"
#include "support/scratch_folder.h"

namespace velmora::bench {
namespace {

const Target kSave{"saving the record", "ms", Bound::AtMost, 1};

/// A player some months in, with a month of challenges and a full card album.
void MakeSeasonedPlayer() {
  User::Load();
  for (int day = 0; day < 31; ++day) User::data->daily_challenge_complete[day] = {.indexLevel = day};
  for (int card = 0; card < 135; ++card) {
    User::data->collection_card_progress[fmt::format("set{}", card / 9)][fmt::format("card{}", card)] = {2, false};
  }
  User::data->offline_time = User::data->last_login_time = User::data->last_league_time = Clock::Now();
}

/// The game saves after most changes, inside a frame.
void SaveRecord(benchmark::State& state) {
  const ScratchFolder folder;
  Prefs::Open(folder / "prefs.db");
  MakeSeasonedPlayer();
  std::vector<double> times;
  for ([[maybe_unused]] auto _ : state) {
    ++User::data->total_play_time;
    times.push_back(Milliseconds([] { User::Save(); }));
  }
  state.counters["bytes"] = static_cast<double>(User::data->ToJsonText().size());
  Report(kSave, std::reduce(times.begin(), times.end()) / double(times.size()));
  Prefs::Close();
}
BENCHMARK(SaveRecord)->Iterations(2000)->Unit(benchmark::kMillisecond);

void ParseRecord(benchmark::State& state) {
  MakeSeasonedPlayer();
  const std::string text = User::data->ToJsonText();
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(User::Parse(text));
}
BENCHMARK(ParseRecord)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::bench
