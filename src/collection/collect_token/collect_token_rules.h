#pragma once

// The collect-token event's rules on the player record.

#include "collection/collect_token/collect_token_data.h"

namespace velmora {

/// The level from which the collect token is offered. The remote event schedule may move it; it is never saved.
inline int LEVEL_UNLOCK_LIVE_OPS_COLLECT_TOKEN_EVENT = 6;

class UserData;

/// The theme of the running occurrence, if it has art.
const LiveOpsTokenEventRewardData* CurrentTokenTheme();
/// The current occurrence has a theme, and is not the run that the player joined last.
bool IsNewTokenRun(const UserData& user);
/// The theme of a run that ended while the player was away, if it has art.
const LiveOpsTokenEventRewardData* EndedTokenTheme();
/// The theme that the run was joined in; the first theme if none has its name.
const LiveOpsTokenEventRewardData& JoinedTokenTheme();

/// The theme whose tokens ride the belt of the level that is being set up, or null when the level carries none.
const LiveOpsTokenEventRewardData* TokenThemeForLevel();

/// Banks the tokens of a won level. Saves nothing.
void AddEventToken(UserData& user, int amount);
/// Lets the event hear play: it banks a won level's tokens, and those banked after.
void ListenCollectTokenToPlay();
/// Starts the player's run in the current occurrence. Saves nothing.
void RefreshDataLiveOpsCollectToken(UserData& user);
/// Reports the joined run as over, once.
void PushCollectTokenFinishedAnalytic(UserData& user);

/// The milestone that the player can claim next, or null.
const LiveOpsReward* NextClaimableToken(const LiveOpsTokenEventRewardData& theme);
/// The last milestone that the banked tokens have reached; -1 for none.
int LastReachedTokenMilestone(const LiveOpsTokenEventRewardData& theme);
/// Claims the milestones after the last one claimed up to `index`, as one reward: marks them, grants them and saves,
/// then reports each; the last milestone completes the run. The reward, empty when there was nothing to claim.
std::optional<LiveOpsReward> ClaimTokenMilestones(const LiveOpsTokenEventRewardData& theme, int index);

/// The run's window is over.
bool IsTokenRunOver();
/// The token offer may be shown: the last day, not bought, and tokens still wanted.
bool IsTokenOfferDue(const LiveOpsTokenEventRewardData& theme);
/// Home has shown the tokens collected so far. Saves.
void MarkTokensShown();
/// Reports the joined run's end once its time is over, naming it as older records did not. A step of the home's life
/// cycle, which saves it.
void ReportTokenRunFinish();
/// The time left in the run follows the button's countdown, which the screens read. It follows the clock each second
/// and is no change of the player's: the next save keeps it.
void FollowTokenCountdown(int secondsLeft);
/// The token screen has shown the bar filled up to `tokens`. Saves a change.
void MarkTokenScreenShown(int tokens);
/// The token offer has been seen. Saves a change.
void MarkTokenOfferSeen();
/// The tokens that the offer's pack buys, in the purchase's own save with the bundle's items.
void CreditTokenPack(int tokens);

}  // namespace velmora
