#pragma once

// What the reward chain keeps in the player record: the run that the player has joined and the last step claimed.

#include "economy/reward_chain/joy_bundle_data.h"

namespace velmora {

/// The chain of the running event, or null. It brings the record's step count up to date with it.
const JoyBundleData* GetJoyBundleInUse();

/// Claims `step` of a chain of `stepCount` steps: notes it, reports it and grants its items in one save. False, with
/// nothing done, unless the step is the next one.
bool ClaimJoyBundleStep(const JoyBundleItemData& step, int stepCount);
/// Notes and reports the claim of `step`, which has been paid for; the purchase grants the product, in its own save.
/// Nothing if the step is no longer the next one of the run `eventId`.
void ClaimBoughtJoyBundleStep(const JoyBundleItemData& step, int stepCount, int eventId);

/// Pulls the last claimed step back into a chain that has become shorter.
void UpdateNumberOfJoyBundleTotalMilestones(int totalMilestones);
/// Joins the window of `chain`, whose event runs: reports the run before, and starts afresh.
void RefreshDataJoyBundleEvent(const JoyBundleData& chain);
void ClampJoyBundleEnteredTime();
/// Reports the joined run as finished, once.
void PushJoyBundleFinishedAnalytic(bool isFinishedWhenAllItemClaimed);

}  // namespace velmora
