#include <benchmark/benchmark.h>

#include "core/user.h"
#include "engine/host/prefs.h"
#include "support/scratch_folder.h"

namespace velmora {
namespace {

/// A player some months in, with a month of challenges and a full card album.
void MakeSeasonedPlayer() {
  User::Load();
  for (int day = 0; day < 31; ++day) User::data->daily_challenge_complete[day] = {.indexLevel = day};
  for (int card = 0; card < 135; ++card) {
    User::data->collection_card_progress[fmt::format("set{}", card / 9)][fmt::format("card{}", card)] = {2, false};
  }
  User::data->offline_time = User::data->last_login_time = User::data->last_league_time = Clock::Now();
}

/// The game saves after most changes, inside a frame: this must stay under 1 ms.
void SaveRecord(benchmark::State& state) {
  const ScratchFolder folder;
  Prefs::Open(folder / "prefs.db");
  MakeSeasonedPlayer();
  for ([[maybe_unused]] auto _ : state) {
    ++User::data->total_play_time;
    User::Save();
  }
  state.counters["bytes"] = static_cast<double>(User::data->ToJsonText().size());
  Prefs::Close();
}
BENCHMARK(SaveRecord)->Unit(benchmark::kMillisecond);

void ParseRecord(benchmark::State& state) {
  MakeSeasonedPlayer();
  const std::string text = User::data->ToJsonText();
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(User::Parse(text));
}
BENCHMARK(ParseRecord)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
