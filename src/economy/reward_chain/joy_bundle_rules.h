#pragma once

// What the reward chain keeps in the player record: the run that the player has joined and the last step claimed.

#include "economy/reward_chain/joy_bundle_data.h"

namespace velmora {

/// The chain of the running event, or null. It brings the record's step count up to date with it.
const JoyBundleData* GetJoyBundleInUse();

/// Pulls the last claimed step back into a chain that has become shorter.
void UpdateNumberOfJoyBundleTotalMilestones(int totalMilestones);
/// Joins the window of `chain`, whose event runs: reports the run before, and starts afresh.
void RefreshDataJoyBundleEvent(const JoyBundleData& chain);
void ClampJoyBundleEnteredTime();
/// Reports the joined run as finished, once.
void PushJoyBundleFinishedAnalytic(bool isFinishedWhenAllItemClaimed);

}  // namespace velmora
