#pragma once

// What the strawberry juice keeps in the player record: the window that the player has joined, what was collected,
// what the home screen has shown, and the milestones paid, with the window's analytics.

#include "schedule/live_ops_reward.h"

namespace velmora {

/// The level from which the strawberry juice is offered. The remote event schedule may move it; it is never saved.
inline int LEVEL_UNLOCK_STRAWBERRY_JUICE = 12;

struct TrayLeft;

/// What the juice collected since the home screen last showed it pays: the milestones that it completes, from the
/// record's count to what is left over after them, and their items together.
struct StrawberryJuiceGain {
  /// The milestone paid last, before and after.
  int fromMilestone = -1;
  int toMilestone = -1;
  /// The counts after each of those, as the record keeps them.
  int fromCount = 0;
  int toCount = 0;
  /// What flies in from the levels.
  int collected = 0;
  LiveOpsReward paid;

  bool IsEmpty() const { return collected <= 0; }
};

/// Nothing while the window is over, every milestone is paid or nothing new was collected.
StrawberryJuiceGain StrawberryJuiceGainToShow();
/// Marks the gain's milestones and the count left over, grants their items and saves, then reports each milestone,
/// and the window's finish with the last.
void ClaimStrawberryJuiceGain(const StrawberryJuiceGain& gain);

/// A won level's collection, while the player is in an announced window that has time left. The win saves it.
void AddStrawberryJuiceCollectedItem(int itemCount);
/// What a tray that leaves the board adds to the level's collection, with its floating "+N": its cups of the colour,
/// or itself when it is a tray of the colour.
void CollectStrawberryJuice(const TrayLeft& tray);
/// Lets the juice hear play: each tray that leaves the board, and what a won level's trays collected.
void ListenStrawberryJuiceToPlay();
/// The debug screen's gift: collected without a level, and not saved.
void AddStrawberryJuiceDebugPoints(int itemCount);
/// Whether trays and cups count now.
bool IsCollectingStrawberryJuice();

/// Joins the running window: reports the one before, and starts from nothing.
void RefreshDataStrawberryJuice();
void ClampStrawberryJuiceEnteredTime();
/// The juice's introduction has been queued. Saves a change.
void MarkStrawberryJuiceIntroduced();
/// Only while the player is in the joined window; it takes the player out of it.
void PushStrawberryJuiceAnalyticFinished(bool isFinishedWhenAllRewardClaimed);
void PushStrawberryJuiceMilestoneAnalytic(int milestoneIndex);
void PushStrawberryJuiceMilestoneClaimedAnalytic(int milestoneIndex);
void PushStrawberryJuiceCurrencyTransactionAnalytic(int amount, const std::string& source = "InGame");

}  // namespace velmora
