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

/// Claims milestone `index`: marks it, grants it and saves, then reports; the last one completes the run.
void ClaimCollectionMilestone(const LiveOpsCollectionEventRewardData& theme, int index);

}  // namespace velmora
