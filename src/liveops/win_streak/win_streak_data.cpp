/*
 * Holds the two towers of rewards that the event can use and decides which one the player's run
 * climbs. UpdateFromJson fills a tower from table rows, while UpdateBackupDataFromJson looks
 * through the packaged towers for one that fits the run. Active then chooses between live and
 * backup by comparing the number of claim keys in the user record with the live tower's floors, so
 * that number ties a run to its tower.
 */
#include "liveops/win_streak/win_streak_data.h"
#include "config/registry/checked_table.h"

#include <map>

#include "config/const.h"
#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"
#include "core/user.h"
#include "liveops/win_streak/win_streak_rules.h"

namespace velmora {
namespace {

LiveOpsWinStreakEventData Converted(const std::vector<RemoteLiveOpsWinStreakReward>& rows) {
  LiveOpsWinStreakEventData tower;
  // The constructor has already loaded the shipped tower, and without this the rows would be added
  // on top of it.
  tower.rewardData.liveOpsReward.clear();
  for (const auto& row : rows) tower.rewardData.liveOpsReward.push_back(row.ToLiveOpsWinStreakReward());
  return tower;
}

// Turns the exception from Check into a logged refusal, so one bad tower does not stop the search
// for another.
bool Fits(const LiveOpsWinStreakEventData& tower) {
  try {
    tower.Check();
    return true;
  } catch (const std::runtime_error& error) {
    Log::Error("WinstreakBackupData: a tower is left out: {}", error.what());
    return false;
  }
}

/// The event's data object: both of its towers.
struct WinStreakTowers {
  LiveOpsWinStreakEventData live;
  LiveOpsWinStreakEventData backup;
};

}  // namespace

LiveOpsReward RemoteLiveOpsWinStreakReward::ToLiveOpsWinStreakReward() const {
  LiveOpsReward reward;
  reward.name = fmt::format("{} {}", WIN_STREAK_REWARD_SOURCE, checkPoint);
  reward.inGameItemList = ToInGameItemList();
  reward.collectCondition = collectCondition;
  return reward;
}

LiveOpsWinStreakEventData::LiveOpsWinStreakEventData() {
  UpdateFromJson(ReadDataText("economy/win_streak_rewards.json"));
}

LiveOpsWinStreakEventData& LiveOpsWinStreakEventData::Live() {
  return SOManager::instance->Data<WinStreakTowers>().live;
}

LiveOpsWinStreakEventData& LiveOpsWinStreakEventData::Backup() {
  return SOManager::instance->Data<WinStreakTowers>().backup;
}

const LiveOpsWinStreakEventData& LiveOpsWinStreakEventData::Active() {
  const LiveOpsWinStreakEventData& live = Live();
  // Only the number of floors is compared. A run with 10 keys stays on the live tower while that
  // has 10 floors and moves to the backup when it has 12.
  return int(User::data->win_streak_rewards.size()) == live.RewardCount() ? live : Backup();
}

// Answers a streak, not a number of floors: conditions 1, 3 and 5 give 5. An empty tower gives 0.
int LiveOpsWinStreakEventData::totalFloor() const {
  return rewardData.liveOpsReward.empty() ? 0 : rewardData.liveOpsReward.back().collectCondition;
}

void LiveOpsWinStreakEventData::Check() const {
  const auto& rewards = rewardData.liveOpsReward;
  if (rewards.size() < 2) throw std::runtime_error(fmt::format("it has {} floors, and needs two", rewards.size()));
  // Starting at -1 allows a bottom floor at 0. Conditions must rise strictly, because the tower's
  // bar divides by the difference between neighbouring floors.
  int below = -1;
  for (size_t i = 0; i < rewards.size(); ++i) {
    if (rewards[i].collectCondition <= below) {
      throw std::runtime_error(
          fmt::format("floor {} needs a streak of {}, and the floor below {}", i, rewards[i].collectCondition, below));
    }
    below = rewards[i].collectCondition;
  }
}

TableDeclaration LiveOpsWinStreakEventData::Declaration() { return DeclareRows<RemoteLiveOpsWinStreakReward>(100); }

void LiveOpsWinStreakEventData::UpdateFromJson(std::string_view json) {
  // Parsed before the old rewards are cleared, so text that fails to parse leaves the tower as it
  // was.
  const auto rows = ParseJson<std::vector<RemoteLiveOpsWinStreakReward>>(json);
  // Groups in the order that their ids come, each in its file order.
  std::vector<int> order;
  std::map<int, std::vector<RemoteLiveOpsWinStreakReward>> groups;
  for (const auto& row : rows) {
    // Rows with the ids 2, 1, 2 come out as 2, 2, 1. The map sorts by id, so the order of first
    // appearance is kept apart.
    if (!groups.contains(row.eventId)) order.push_back(row.eventId);
    groups[row.eventId].push_back(row);
  }
  rewardData.liveOpsReward.clear();
  for (const int id : order) {
    for (const auto& row : groups[id]) rewardData.liveOpsReward.push_back(row.ToLiveOpsWinStreakReward());
  }
}

void LiveOpsWinStreakEventData::UpdateBackupDataFromJson(std::string_view text) {
  std::vector<LiveOpsWinStreakDataBackup> towers;
  try {
    towers = ParseJson<std::vector<LiveOpsWinStreakDataBackup>>(text);
  } catch (const JsonError& error) {
    // The list stays empty after this, and the run is still measured against the live tower below.
    Log::Warning("Deserialize JSON Error: {}", error.what());
  }
  const UserData& user = *User::data;
  const int keys = int(user.win_streak_rewards.size());
  for (const LiveOpsWinStreakDataBackup& tower : towers) {
    if (int(tower.rewardData.size()) != keys || tower.rewardData.back().collectCondition < user.win_streak) continue;
    if (!Fits(Converted(tower.rewardData))) continue;
    return UpdateBackupLiveOpsWinStreakEventData(tower);
  }
  const int live = Live().RewardCount();
  // No packaged tower fits, but the live one has as many floors as the run has keys, so the claims
  // still match it and are kept.
  if (keys == live) return;
  ForgetWinStreakClaims(live);
}

void LiveOpsWinStreakEventData::UpdateBackupLiveOpsWinStreakEventData(const LiveOpsWinStreakDataBackup& backup) {
  *this = Converted(backup.rewardData);
}

}  // namespace velmora
