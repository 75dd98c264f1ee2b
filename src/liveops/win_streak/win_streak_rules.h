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
/// The tower's screen has shown the streak climb to `streak`. Saves a change.
void MarkWinStreakClimbShown(int streak);
/// The tower's screen has shown the drones refilled to `lives`. Saves a change.
void MarkWinStreakLivesShown(int lives);
/// The tower has been introduced. Saves a change.
void MarkWinStreakIntroduced();
/// A run that a loss took below the top counts again, once the player has met the tower. Saves a change.
void ResumeWinStreakRun();
/// Reports the joined window's end, once its time is over, dating the join as older records did not. A step of the
/// home's life cycle, which saves it.
void ReportWinStreakFinish();
/// The time left in the window follows the button's countdown, which the screen reads. It follows the clock each
/// second and is no change of the player's: the next save keeps it.
void FollowWinStreakCountdown(int secondsLeft);
/// No packaged tower fits the player's run: its claims are forgotten, and the live tower of `floors` becomes its own.
/// The tables' refresh does it again at each start, so it waits for the next save.
void ForgetWinStreakClaims(int floors);
/// Each of the tower's `floors` that has no claim mark yet gets one, unclaimed, as the tower opens; the next save keeps
/// them, for a mark that is not there reads as unclaimed too.
void MarkWinStreakFloorsUnclaimed(int floors);

}  // namespace velmora
