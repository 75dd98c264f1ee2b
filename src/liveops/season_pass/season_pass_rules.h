#pragma once

// What the season pass keeps in the player record: the season that the player has joined, its points, the marks of the
// rewards received, the bank and the gold pass, with the season's analytics.

#include <string>

namespace velmora {

/// The level from which the season pass is offered. The remote event schedule may move it; it is never saved.
inline int LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS = 7;

/// Clears a season's progress, marks, bank and gold pass. The first-ever tutorial stays done.
void ResetSeasonPassData();
/// Sizes both arrays of marks to the pass, keeping the marks that there are.
void UpdateNumberOfSeasonPassCheckPoints(int numOfCheckPoints);
/// Clears the marks above the checkpoint that the home screen has shown, so none outlives a table that shrank.
void UpdateCheckPointReceivedWithCurrentCheckpoint();
/// What the pass gained since home last showed it: the points and their checkpoints, then and now.
struct SeasonPassGain {
  int shownPoints = 0;
  int points = 0;
  int shownIndex = 0;
  int currentIndex = 0;
};
/// Home shows the pass's gain: the record takes both checkpoints, the marks above the shown one go (see
/// UpdateCheckPointReceivedWithCurrentCheckpoint), and the gain is then kept as shown. Saves.
SeasonPassGain TakeSeasonPassGain();
/// The season's introduction has been shown. Saves a change.
void MarkSeasonPassIntroduced();
/// The pass's first-ever tutorial has been shown, and introduces the season. Saves.
void MarkSeasonPassFirstEverShown();
/// Marks a reward received, growing the arrays to the pass first.
void MarkSeasonPassReward(int checkPointIndex, bool isGold);
void ClampSeasonPassEnteredTime();
/// Joins the running season: reports the one before, and starts afresh.
void RefreshDataSeasonPassEvent();
/// Lets the pass hear play: a point for each level won while a season runs.
void ListenSeasonPassToPlay();

/// Unlocks the gold pass for this season, with three lives and every gold reward reached so far, each marked and
/// reported. Runs as part of the purchase, before its thank-you.
void UnlockGoldPass();
/// Pays the bank, if it can pay: the base moves up to the last multiple of 20 points, then the coins are granted.
/// Answers what it paid.
int ClaimSeasonPassBankBonus();

/// Only while the player is inside the joined season. The `false` form times the report to the season's end, and
/// takes the player out of it.
void PushSeasonPassFinishedAnalytic(bool isFinishedWhenAllRewardClaimed);
void PushSeasonPassMilestoneAnalytic(int milestoneIndex);
void PushSeasonPassMilestoneClaimedAnalytic(int milestoneIndex, bool isGoldReward);
/// The season's points as a currency; nothing in the game spends them yet.
void PushSeasonPassCurrencyTransactionAnalytic(int amount, const std::string& source);

}  // namespace velmora
