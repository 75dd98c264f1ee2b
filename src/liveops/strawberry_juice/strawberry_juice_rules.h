#pragma once

// What the strawberry juice keeps in the player record: the window that the player has joined, what was collected,
// what the home screen has shown, and the milestones paid, with the window's analytics.

#include <string>

namespace velmora {

struct TrayLeft;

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
/// Only while the player is in the joined window; it takes the player out of it.
void PushStrawberryJuiceAnalyticFinished(bool isFinishedWhenAllRewardClaimed);
void PushStrawberryJuiceMilestoneAnalytic(int milestoneIndex);
void PushStrawberryJuiceMilestoneClaimedAnalytic(int milestoneIndex);
void PushStrawberryJuiceCurrencyTransactionAnalytic(int amount, const std::string& source = "InGame");

}  // namespace velmora
