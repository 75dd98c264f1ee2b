#pragma once

// What the win streak keeps in the player record: the run that the player has joined, the streak, the drones, the
// floors reached and claimed, with the run's analytics.

namespace velmora {

/// The level from which the win streak is offered. The remote event schedule may move it; it is never saved.
inline int LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK = 11;

class LiveOpsWinStreakEventData;

/// Joins the running window: reports the run before, and starts at the bottom with three drones.
void RefreshDataLiveOpsWinStreak();
/// A won level, while the run counts: a floor up, and the top ends the run.
void AddWinStreak();
/// A lost or abandoned level, while the run counts: a drone down; the last one drops the streak to the last floor
/// reached.
void LoseStreak();
/// Lets the streak hear play: a floor up for each win, a drone down for each loss or quit.
void ListenWinStreakToPlay();
/// Reports the floors that the streak has just reached, and refills the drones there.
void CheckPushVLAnalytic(const LiveOpsWinStreakEventData& table);
/// Reports the joined run as finished, once, and takes the player out of it.
void PushWinStreakAnalyticFinished();

/// Whether floor `index` of `table` is reached and not claimed.
bool IsWinStreakRewardOpenable(const LiveOpsWinStreakEventData& table, int index);
/// Pays floor `index` of the tower that the screen shows, if it is reached and not claimed: mark, grant, save, report.
/// Claiming the last one ends the run. Answers whether it paid.
bool ClaimWinStreakReward(const LiveOpsWinStreakEventData& table, int index);
/// The wins above the last floor reached that a loss now could cost, when one drone is left; else 0.
int WinStreakAtRisk();
/// The streak of the last floor reached in the active tower, 0 for none.
int LastReachedFloorCondition();
/// Home has shown the streak as it stands. Saves.
void MarkWinStreakShownAtHome();
/// The tower's screen has shown the streak and the drones as they stand. Saves.
void MarkWinStreakShownOnScreen();

}  // namespace velmora
