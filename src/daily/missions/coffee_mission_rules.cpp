/*
 * Answers what can be claimed in a coffee-mission window and carries out the claims, all on the
 * shared player record. A refresh fills the record with drawn missions and closed chests; from
 * then on each state is worked out anew from its counters and flags, with nothing cached. Control
 * climbs in steps: a counter reaches its amount, the task is claimed, the claimed tasks of a stage
 * open its chest, and the claimed stage chests open the grand one. The analytics calls read the
 * same record, so they must follow the changes they report and come before a refresh wipes them.
 */
#include "daily/missions/coffee_mission_rules.h"

#include "config/const.h"
#include "core/time_utils.h"
#include "core/user.h"
#include "daily/missions/coffee_mission_manager.h"
#include "liveops/weekly_quests/weekly_quest_manager.h"
#include "schedule/claim.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {
namespace {

// Counts the chests in the record, not those in the reward table, so a saved window keeps the
// number it began with.
int ChestCount() { return int(User::data->coffee_mission_rewards.size()); }

// Chests are keyed by their index as text, such as "0". The lookup uses `find` because `[]` would
// add a missing chest and so change `ChestCount`. A missing chest counts as unclaimed.
bool IsChestClaimed(int index) {
  const auto& chests = User::data->coffee_mission_rewards;
  const auto found = chests.find(std::to_string(index));
  return found != chests.end() && found->second;
}

template <class Counted>
int CountTasks(Counted counted) {
  int count = 0;
  for (const auto& [key, progress] : User::data->coffee_mission_progress) count += counted(progress);
  return count;
}

// A stage outside the saved list counts as unclaimed, so callers may ask without checking the
// range.
bool IsClaimed(const MissionProgress& progress, int stage) {
  return stage >= 0 && stage < std::ssize(progress.missionQuestProgress) && progress.missionQuestProgress[stage];
}

}  // namespace

int CoffeeMissionSeconds(DateTime moment) { return (moment - User::data->coffee_mission_join_time).WholeSeconds(); }

// Report the previous window before calling this: `PushCoffeeMissionFinishedAnalytic` needs the
// joined flag, the chests and the end time that are replaced here. Without a manager the window
// starts with no missions.
void RefreshDataCoffeeMission() {
  UserData& record = *User::data;
  KeepQuestWeek(record);
  record.coffee_mission_progress.clear();
  if (CoffeeMissionManager::instance) {
    for (const std::string& key : CoffeeMissionManager::instance->RandomAMissionStage()) {
      // One claim flag per task, so the saved lists are as long as the mission's quest list at the
      // time of the draw.
      const int tasks = int(CoffeeMissionManager::instance->Find(key)->questList.size());
      record.coffee_mission_progress[key] = MissionProgress(tasks);
    }
  }
  record.coffee_mission_rewards.clear();
  for (size_t chest = 0; chest < CoffeeMissionData::Get().rewardData.size(); ++chest) {
    record.coffee_mission_rewards[std::to_string(chest)] = false;
  }
  // Without a current window the stored start and end times stay as they were. The event manager
  // must exist.
  if (const auto window = EventManager::instance->GetCurrentEvent(InGameEventType::CoffeeMission)) {
    record.last_coffee_mission_started_event_time = window->StartedTime();
    record.last_coffee_mission_ended_event_time = window->EndedTime();
  }
  record.coffee_mission_join_time = Clock::Now();
  record.in_coffee_mission_time = false;
  record.coffee_mission_first_appear = false;
  ++record.coffee_mission_id;
}

int GetTotalCoffeeMissionTask() {
  return CountTasks([](const MissionProgress& progress) { return int(progress.missionNotify.size()); });
}

int GetReachedCoffeeMissionTask() {
  return CountTasks(
      [](const MissionProgress& progress) { return int(std::ranges::count(progress.missionNotify, true)); });
}

int GetClaimedCoffeeMissionTask() {
  return CountTasks(
      [](const MissionProgress& progress) { return int(std::ranges::count(progress.missionQuestProgress, true)); });
}

// The counter must reach the task's amount and the player the mission's claim level. With an
// amount of 10, a counter of 9 is unopenable and 10 is openable once the level is met.
RewardState QuestState(const std::string& key, int stage) {
  const MissionProgress* progress = User::data->coffee_mission_progress.Find(key);
  const CoffeeSingleMissionData* mission =
      CoffeeMissionManager::instance ? CoffeeMissionManager::instance->Find(key) : nullptr;
  const std::optional<int> amount = mission ? mission->AmountOf(stage) : std::nullopt;
  if (!progress || !amount || stage >= std::ssize(progress->missionQuestProgress)) return RewardState::Unopenable;
  if (progress->progress < *amount || User::data->level_to_show < CoffeeMissionManager::LevelRequired(*mission)) {
    return RewardState::Unopenable;
  }
  return IsClaimed(*progress, stage) ? RewardState::Opened : RewardState::Openable;
}

RewardState StageRewardState(int index) {
  // The claimed flag is asked first, because `IsOpenAllStageChest` turns false once the grand
  // chest is claimed and would make it look closed.
  if (IsChestClaimed(index)) return RewardState::Opened;
  if (index == ChestCount() - 1) return IsOpenAllStageChest() ? RewardState::Openable : RewardState::Unopenable;
  const bool isStageDone = std::ranges::all_of(User::data->coffee_mission_progress,
                                               [index](const auto& entry) { return IsClaimed(entry.second, index); });
  return isStageDone ? RewardState::Openable : RewardState::Unopenable;
}

bool IsOpenAllChest() {
  return std::ranges::all_of(User::data->coffee_mission_rewards, [](const auto& entry) { return entry.second; });
}

// With four chests, 0 to 2 must be claimed and 3 must not be, so the answer goes back to false
// after the grand claim.
bool IsOpenAllStageChest() {
  const int count = ChestCount();
  if (count == 0) return true;
  for (int chest = 0; chest < count - 1; ++chest) {
    if (!IsChestClaimed(chest)) return false;
  }
  return !IsChestClaimed(count - 1);
}

bool IsHasMissionNotClaim(int stage) {
  if (!CoffeeMissionManager::instance) return false;
  return std::ranges::any_of(User::data->coffee_mission_progress, [stage](const auto& entry) {
    const CoffeeSingleMissionData* mission = CoffeeMissionManager::instance->Find(entry.first);
    const std::optional<int> amount = mission ? mission->AmountOf(stage) : std::nullopt;
    // Compares the counter directly, because `QuestState` would answer unopenable for a reached
    // task below its claim level.
    return amount && stage < std::ssize(entry.second.missionQuestProgress) && !IsClaimed(entry.second, stage) &&
           entry.second.progress >= *amount;
  });
}

// One unclaimed task holds the stage back: if every mission has claimed stage 0 and one has not
// claimed stage 1, the answer is 1. With no missions stored, it is the stage count.
int CurrentMissionStage() {
  const int stages = CoffeeMissionData::Get().StageCount();
  for (int stage = 0; stage < stages; ++stage) {
    const bool isOpen = std::ranges::any_of(User::data->coffee_mission_progress,
                                            [stage](const auto& entry) { return !IsClaimed(entry.second, stage); });
    if (isOpen) return stage;
  }
  return stages;
}

bool ClaimCoffeeMissionTask(const std::string& key, int stage, const std::string& taskName) {
  if (QuestState(key, stage) != RewardState::Openable) return false;
  // An openable state proves that the mission is stored and that the stage lies within its claim
  // flags, so neither needs a check here.
  MissionProgress& progress = *User::data->coffee_mission_progress.Find(key);
  progress.missionQuestProgress[stage] = true;
  // A claimed task is also marked as reached, which keeps the claimed count from passing the
  // reached one.
  if (stage < std::ssize(progress.missionNotify)) progress.missionNotify[stage] = true;
  ++User::data->quest_completed;
  // Sent after the flags are set, so that the counts it reads include this task.
  PushCoffeeMissionTaskClaimedAnalytic(taskName);
  return true;
}

bool ClaimCoffeeMissionChest(int index) {
  // The record may hold more chests than the table: with five saved and four in the table, index 4
  // is refused instead of read past the end.
  if (StageRewardState(index) != RewardState::Openable || index >= std::ssize(CoffeeMissionData::Get().rewardData))
    return false;
  const bool isGrand = index == ChestCount() - 1;
  const MissionStageRewardData& reward = CoffeeMissionData::Get().rewardData[index];
  ClaimReward([index] { User::data->coffee_mission_rewards[std::to_string(index)] = true; }, reward,
              COFFEE_MISSION_NAME,
              [index, isGrand, name = reward.name] {
                // Analytics counts chests from 1, so chest 0 is reported as 1, and the grand one
                // of four as 4.
                PushCoffeeMissionMilestoneClaimed(index + 1, name);
                if (isGrand) CoffeeMissionFinishedAnalytic(index + 1, Clock::Now());
              });
  return true;
}

void PushCoffeeMissionTaskAnalytic(const std::string& taskName) {
  VL_Analytics::LiveOpsTask(User::data->coffee_mission_id, COFFEE_MISSION_NAME, GetTotalCoffeeMissionTask(),
                            GetReachedCoffeeMissionTask(), kCoffeeMissionCurrency, CoffeeMissionSeconds(Clock::Now()),
                            taskName, ActionType::auto_);
}

void PushCoffeeMissionTaskClaimedAnalytic(const std::string& taskName) {
  VL_Analytics::LiveOpsTaskClaimed(User::data->coffee_mission_id, COFFEE_MISSION_NAME, GetTotalCoffeeMissionTask(),
                                   GetReachedCoffeeMissionTask(), GetClaimedCoffeeMissionTask(), kCoffeeMissionCurrency,
                                   CoffeeMissionSeconds(Clock::Now()), taskName, ActionType::auto_);
}

void PushCoffeeMissionMilestoneClaimed(int index, const std::string& name) {
  VL_Analytics::LiveOpsMilestoneClaimed(User::data->coffee_mission_id, COFFEE_MISSION_NAME, ChestCount(), index, name,
                                        kCoffeeMissionCurrency, CoffeeMissionSeconds(Clock::Now()), ActionType::auto_);
}

void CoffeeMissionFinishedAnalytic(int count, DateTime endedTime) {
  VL_Analytics::LiveOpsFinish(User::data->coffee_mission_id, COFFEE_MISSION_NAME, ChestCount(), count,
                              kCoffeeMissionCurrency, CoffeeMissionSeconds(endedTime), -1, ActionType::auto_,
                              ActionType::auto_);
}

void PushCoffeeMissionFinishedAnalytic() {
  UserData& record = *User::data;
  // Reads and clears the flag in one step, so a second call returns here and the window isn't
  // reported twice.
  if (!std::exchange(record.in_coffee_mission_time, false)) return;
  // The grand chest has reported the window already.
  if (IsOpenAllChest()) return;
  const int claimed = int(std::ranges::count_if(record.coffee_mission_rewards, [](const auto& e) { return e.second; }));
  // Uses the window's own end, not the present, so the time until the player comes back isn't
  // counted.
  CoffeeMissionFinishedAnalytic(claimed, record.last_coffee_mission_ended_event_time);
}

void ReportCoffeeMissionFinish() {
  UserData& record = *User::data;
  // Must precede the report, which measures from the join. With a join at 100, a start at 160 and
  // an end at 400, it reports 240 seconds, not 300.
  if (record.coffee_mission_join_time < record.last_coffee_mission_started_event_time) {
    record.coffee_mission_join_time = record.last_coffee_mission_started_event_time;
  }
  if (Clock::Now() > record.last_coffee_mission_ended_event_time) PushCoffeeMissionFinishedAnalytic();
}

// Clears the flag without a report, so `ReportCoffeeMissionFinish` has to run first; afterwards it
// would find nothing to send.
void LeaveEndedCoffeeMission() {
  User::data->in_coffee_mission_time = false;
  User::Save();
}

}  // namespace velmora
