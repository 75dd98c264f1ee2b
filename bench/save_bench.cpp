#include <benchmark/benchmark.h>

#include <numeric>

#include "config/registry/so_manager.h"
#include "core/event_types.h"
#include "core/user.h"
#include "daily/digging/digging_rules.h"
#include "daily/digging/digging_stage_data.h"
#include "engine/host/prefs.h"
#include "figures.h"
#include "game_setup.h"
#include "liveops/season_pass/season_pass_data.h"
#include "measure.h"
#include "support/scratch_folder.h"

namespace velmora::bench {
namespace {

const Target kSave{"saving the record at its full size", "ms", Bound::AtMost, 0.5};
const Target kSaveP99{"saving the record: 99th percentile on the game's thread", "ms", Bound::AtMost, 1};

constexpr int kSaves = 2000;
constexpr int kDaysOfAMonth = 31;
constexpr int kCardSets = 15;
constexpr int kCardsPerSet = 9;
constexpr int kOwnedPictures = 60;
constexpr int kMissions = 12;
constexpr int kMissionQuests = 3;
constexpr int kMissionChests = 4;
constexpr int kWinStreakFloors = 30;
constexpr int kCinemaCups = 9;
constexpr int kWeeklyQuests = 10;
constexpr int kDeals = 8;
// The analytics' and the easing's attempts of a long day's play, as the game keeps them.
constexpr int kTrackedAttempts = 40;

/// Every event's fields at the most that its tables allow: a month of challenges, the full album and its sets, the
/// pass's rows claimed, the largest digging stage dug out, the missions, the streak, the cinema, every kind of event
/// waiting to be shown as finished, and a player who owns a lot.
void FillEveryEvent(UserData& record) {
  for (int day = 0; day < kDaysOfAMonth; ++day) {
    record.daily_challenge_complete[day] = {.indexLevel = day, .isComplete = true, .missionAttempt = 3};
    record.daily_challenge_reward[day] = true;
  }
  record.pass_unlocked = {DCPassType::Free, DCPassType::Adventure, DCPassType::Commander};
  for (int set = 0; set < kCardSets; ++set) {
    for (int card = 0; card < kCardsPerSet; ++card) {
      record.collection_card_progress[fmt::format("set{}", set)][fmt::format("card{}", set * kCardsPerSet + card)] = {
          2, true};
    }
    record.collection_card_set_reward[fmt::format("set{}", set)] = true;
  }
  // One mark a row, each claimed.
  record.season_pass_check_points_received.assign(SeasonPassListData::Pass().CheckPointCount(), 1);
  record.season_pass_gold_check_points_received.assign(SeasonPassListData::Pass().CheckPointCount(), 1);
  const DiggingStageData& stages = DiggingStageData::Get();
  const auto largest = std::ranges::max_element(stages.diggingStageDataList, {}, &DiggingStageMasterData::BlockCount);
  DiggingData digging;
  PlaceDiggingItems(*largest, digging);
  for (int x = 0; x < largest->BlockCountX; ++x) {
    for (int y = 0; y < largest->BlockCountY; ++y) digging.BlockBrokenSet.insert({x, y});
  }
  record.CurrentDiggingData = digging;
  for (int stage = 0; stage < int(stages.diggingStageDataList.size()); ++stage) {
    record.DiggingRewardStatus[stage] = RewardStatus::Claimed;
  }
  for (int mission = 0; mission < kMissions; ++mission) {
    record.coffee_mission_progress[fmt::format("mission{}", mission)] = MissionProgress(kMissionQuests);
  }
  for (int chest = 0; chest < kMissionChests; ++chest)
    record.coffee_mission_rewards[fmt::format("stage{}", chest)] = true;
  for (int floor = 0; floor < kWinStreakFloors; ++floor)
    record.win_streak_rewards[fmt::format("floor{}", floor)] = true;
  for (int cup = 0; cup < kCinemaCups; ++cup) {
    record.coffee_cinema_slots.push_back({.indexReward = cup, .isOpen = true});
    record.coffee_cinema_rewards.push_back(true);
  }
  for (int quest = 0; quest < kWeeklyQuests; ++quest) {
    record.weekly_progress[fmt::format("quest{}", quest)] = {.progress = 99};
    record.weekly_chests[fmt::format("quest{}", quest)] = true;
  }
  for (int deal = 0; deal < kDeals; ++deal) {
    record.deal_available_buy[fmt::format("deal{}", deal)] = 3;
    record.deal_notify[fmt::format("deal{}", deal)] = true;
  }
  for (const InGameEventType kind : EnumValues<InGameEventType>()) {
    record.finished_event_list.push_back({.inGameEventType = kind});
  }
  record.bomb_op_data = LiveOpsBombBridgeUserData{};
  record.bomb_op_data->userName = "LatteLover";
  for (int picture = 0; picture < kOwnedPictures; ++picture) {
    record.unlocked_avatars.push_back(picture);
    record.unlocked_coffees.push_back(picture);
    record.unlocked_badges.push_back(picture);
  }
  Json attempts = Json::Array();
  for (int attempt = 0; attempt < kTrackedAttempts; ++attempt) {
    attempts.Push(Json::Object({{"level", Json(attempt)}, {"attempt", Json(attempt % 5)}}));
  }
  record.TrackingAttemp = record.EMTrackingAttemp = attempts.Dump();
}

/// The game saves after most changes, inside a frame. The record is a player's at home with every event running, then
/// filled to its full size.
void SaveRecord(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    Guarded(state, {&kSave, &kSaveP99}, [&] {
      const ChildResult result = InChild([](Figures& figures) {
        const ScratchFolder folder;
        Driver driver;
        BootAtHome(driver, folder / "data");
        FillEveryEvent(*User::data);
        std::vector<double> times, cpuTimes;
        for (int save = 0; save < kSaves; ++save) {
          ++User::data->total_play_time;
          double cpu = 0;
          times.push_back(Milliseconds([&] { cpu = CpuMilliseconds([] { User::Save(); }); }));
          cpuTimes.push_back(cpu);
        }
        // Most of the game's saves find nothing changed.
        std::vector<double> unchanged;
        for (int save = 0; save < kSaves; ++save) unchanged.push_back(Milliseconds([] { User::Save(); }));
        figures["unchanged_save_p99_ms"] = Percentile(unchanged, 0.99);
        const std::string text = User::data->ToJsonText();
        figures["bytes"] = double(text.size());
        figures["save_ms"] = std::reduce(times.begin(), times.end()) / double(times.size());
        figures["save_p99_ms"] = Percentile(times, 0.99);
        // On a busy machine the wall clock also counts the time that other programs held the core.
        figures["save_cpu_p99_ms"] = Percentile(cpuTimes, 0.99);
        figures["parse_ms"] = Milliseconds([&] { benchmark::DoNotOptimize(User::Parse(text)); });
        // A record that a player can have: a start that reads it sets nothing right.
        std::vector<UserData::Mend> mended;
        User::Parse(text, nullptr, &mended);
        figures["values_mended_at_a_start"] = double(mended.size());
        driver.Quit();
      });
      for (const auto& [name, value] : result.figures) state.counters[name] = value;
      Report(kSave, result.figures.at("save_ms"));
      Report(kSaveP99, result.figures.at("save_p99_ms"));
    });
  }
}
BENCHMARK(SaveRecord)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora::bench
