/*
 * Times GetBaristaRank in the benchmark's own process, over thirty rounds whose mean is reported.
 * Each round first writes new bots to the event's file and moves the user's last visit back a day,
 * because the timed call stores the bots' progress and would otherwise leave the next round little
 * to play. Only the call itself is timed, not this preparation.
 */
#include <benchmark/benchmark.h>

#include <numeric>

#include "competitions/barista_cup/barista_cup_data.h"
#include "competitions/barista_cup/barista_cup_rules.h"
#include "core/sqlite_service.h"
#include "core/user.h"
#include "engine/host/prefs.h"
#include "figures.h"
#include "measure.h"
#include "support/scratch_folder.h"

namespace velmora::bench {
namespace {

const Target kRank{"a barista rank request after a day away", "ms", Bound::AtMost, 5};

/// The 49 baristas of the shipped profiles, each with yesterday's whole day still to play.
std::vector<BaristaCupUserData> BaristasAfterADayAway(const LiveOpsBaristaCupData& cup, DateTime now) {
  std::vector<BaristaCupUserData> bots;
  for (const RacingBotGroup& group : cup.botDataGroups) {
    // The cap on the bots holds over all groups together: once it is reached, the inner loop of
    // each later group ends at once.
    for (int pick = 0; pick < group.count && bots.size() < kBaristaBots; ++pick) {
      // The first profile with the group's id serves all its bots, so each group needs an entry in
      // botDataList.
      const auto profile = std::ranges::find(cup.botDataList, group.groupId, &BaristaCupBotData::groupId);
      BaristaCupUserData bot;
      bot.id = int(bots.size()) + 1;
      bot.userName = "Barista";
      bot.winRate = profile->winRate;
      bot.cdTime = profile->cdTimeMin;
      bot.cdTimeMin = profile->cdTimeMin;
      bot.cdTimeMax = profile->cdTimeMax;
      bot.timeActivePerDay = profile->TimeActivePerDay;
      // Runs from 15 to 23 and round again: pick 0 gives 15, pick 8 gives 23 and pick 9 gives 15.
      bot.timeActiveEnd = 15 + pick % 9;
      bot.timeRemain = bot.timeActivePerDay * 3600;
      bot.lastActiveTime = int64_t((now.Date().AddDays(-1) - DateTime::Epoch()).TotalSeconds());
      bots.push_back(bot);
    }
  }
  return bots;
}

/// The home button asks for the place at each visit: the baristas play the time since the last one, and are stored.
void BaristaRank(benchmark::State& state) {
  const ScratchFolder folder;
  Files::SetApplicationName("velmora");
  Files::SetDataFolder(folder.Path());
  Prefs::Open(folder / "prefs.db");
  User::Load();
  User::data->in_barista_cup = true;
  User::data->barista_score = 30;
  const LiveOpsBaristaCupData cup;
  std::vector<double> times;
  for ([[maybe_unused]] auto _ : state) {
    // Read once per round, so that the bots' last activity and the user's last visit count back
    // from the same moment.
    const DateTime now = Clock::Now();
    SQLiteService<BaristaCupUserData>::UpdateFileData(BaristasAfterADayAway(cup, now), BaristaCupFilePath());
    User::data->barista_last_time = now.AddDays(-1);
    times.push_back(Milliseconds([] { benchmark::DoNotOptimize(GetBaristaRank()); }));
  }
  Report(kRank, std::reduce(times.begin(), times.end()) / double(times.size()));
  Prefs::Close();
}
BENCHMARK(BaristaRank)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velmora::bench
