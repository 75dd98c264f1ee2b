#pragma once

// The collection event's rules on the player record.

#include "collection/collection_event/collection_event_data.h"

namespace velmora {

/// The level from which the collection event is offered. The remote event schedule may move it; it is never saved.
inline int LEVEL_UNLOCK_LIVE_OPS_COLLECTION_EVENT = 7;

class UserData;

/// The theme of the running occurrence, if it has art.
const LiveOpsCollectionEventRewardData* CurrentCollectionTheme();
/// The current occurrence has a theme, ends after the run that the player joined last, and play has been seen since.
bool IsNewCollectionRun(const UserData& user);
/// The theme of a run that ended while the player was away, if it has art.
const LiveOpsCollectionEventRewardData* EndedCollectionTheme();

/// Counts a tray that leaves the board: its cups of the theme's colour, or itself if it is of that colour alone.
void AddCollectionEventProgress(const std::vector<ElementColor>& cups, ElementColor trayColor, bool isMultiColor);
/// Lets the event hear play: each tray that leaves the board.
void ListenCollectionEventToPlay();
/// Starts the player's run in the current occurrence. Saves nothing.
void RefreshDataLiveOpsCollectionEvent(UserData& user);
/// Reports the joined run as over.
void PushCollectionEventFinishedAnalytic(UserData& user);
/// Reports the joined run's end once a run other than it is current. A step of the home's life cycle, which saves it.
void ReportCollectionRunFinish();

/// The last milestone that the count has reached; -1 for none.
int LastReachedCollectionMilestone(const LiveOpsCollectionEventRewardData& theme);
/// Claims the milestones after the last one claimed up to `index`, as one reward: marks them, grants them and saves,
/// then reports each; the last milestone completes the run. The reward, empty when there was nothing to claim.
std::optional<LiveOpsReward> ClaimCollectionMilestones(const LiveOpsCollectionEventRewardData& theme, int index);
/// Home has shown the progress collected so far. Saves.
void MarkCollectionProgressShown();
/// The event's screen has shown its bar filled up to `count`. Saves a change.
void MarkCollectionScreenShown(int count);

}  // namespace velmora
