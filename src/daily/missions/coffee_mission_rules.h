#pragma once

// What a coffee-mission window keeps in the player record: the drawn missions with their counters and stamps, and the
// chests. The rules say what may be claimed, start a new window and report the window to analytics.

#include "core/user_data_types.h"
#include "engine/base/date_time.h"

namespace velmora {

/// The level from which the coffee missions is offered. The remote event schedule may move it; it is never saved.
inline int LEVEL_UNLOCK_COFFEE_MISSION = 14;

/// The event's name in analytics and as a reward source.
inline constexpr char COFFEE_MISSION_NAME[] = "Coffee Mission";

inline constexpr char kCoffeeMissionCurrency[] = "complete_task";

/// Whole seconds from joining the window to `moment`, the time base of its analytics.
int CoffeeMissionSeconds(DateTime moment);

/// Starts the current window afresh: draws its missions and closes every chest. It does not save.
void RefreshDataCoffeeMission();

int GetTotalCoffeeMissionTask();
int GetReachedCoffeeMissionTask();
int GetClaimedCoffeeMissionTask();

/// The task of the stored mission `key` at `stage`. A task that the mission or its saved lists lack is never reached.
RewardState QuestState(const std::string& key, int stage);
/// Chest `index`; the last is the grand chest, which opens once every stage chest is.
RewardState StageRewardState(int index);
/// Every chest has been claimed.
bool IsOpenAllChest();
/// Only the grand chest is left.
bool IsOpenAllStageChest();
/// Some mission has reached its task of `stage` and not claimed it; the claim level is not asked.
bool IsHasMissionNotClaim(int stage);
/// The first stage with a task left to claim, or the stage count once all are claimed.
int CurrentMissionStage();

/// Stamps an openable task. It is saved with the next save.
bool ClaimCoffeeMissionTask(const std::string& key, int stage, const std::string& taskName);
/// Marks and pays an openable chest, and reports it; the grand chest ends the window's analytics too.
bool ClaimCoffeeMissionChest(int index);

void PushCoffeeMissionTaskAnalytic(const std::string& taskName);
void PushCoffeeMissionTaskClaimedAnalytic(const std::string& taskName);
void PushCoffeeMissionMilestoneClaimed(int index, const std::string& name);
void CoffeeMissionFinishedAnalytic(int count, DateTime endedTime);
/// Reports the joined window once it is over, once; after the grand chest has reported it, only clears the flag.
void PushCoffeeMissionFinishedAnalytic();
/// Reports the joined run's end once its time is over, dating the join no earlier than the run. A step of the home's
/// life cycle, which saves it.
void ReportCoffeeMissionFinish();
/// The player has been shown the ended run's end: it is left. Saves.
void LeaveEndedCoffeeMission();

}  // namespace velmora
