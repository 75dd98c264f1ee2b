/*
 * Finds the chain of the running event and carries the player record through a run: joining,
 * claiming step by step, finishing. The record holds the shared state: the run's number, its step
 * count, the index of the last claimed step, and a flag that its finish is still unreported. Both
 * ways of claiming check claimable(), store the index and then report, because the finish report
 * reads that index back from the record.
 */
#include "economy/reward_chain/joy_bundle_rules.h"

#include "config/const.h"
#include "core/user.h"
#include "engine/base/enum_names.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {
namespace {

int SecondsSinceEntered() {
  return (Clock::Now() - User::data->last_joined_joy_bundle_event_enteredTime).WholeSeconds();
}

// Indices count from 0: in a chain of 5 steps, index 4 gives 4 + 1 >= 5, so that claim also
// reports the run as finished.
void ReportClaim(const JoyBundleItemData& step, int stepCount) {
  VL_Analytics::LiveOpsMilestoneClaimed(User::data->joy_bundle_event_id, Const::JOY_BUNDLE_NAME, stepCount,
                                        step.milestoneIndex, step.name, "", SecondsSinceEntered(), ActionType::auto_);
  if (step.milestoneIndex + 1 >= stepCount) PushJoyBundleFinishedAnalytic(true);
}

}  // namespace

const JoyBundleData* GetJoyBundleInUse() {
  const auto current = EventManager::instance->GetCurrentEvent(InGameEventType::JoyBundle);
  if (!current) return nullptr;
  for (JoyBundleData& chain : JoyBundleListData::Get().joyBundleListData) {
    if (chain.eventData() != current) continue;
    if (User::data->joy_bundle_total_milestones != chain.StepCount()) {
      UpdateNumberOfJoyBundleTotalMilestones(chain.StepCount());
    }
    chain.UpdateDataFromIapIds();
    return &chain;
  }
  return nullptr;
}

bool ClaimJoyBundleStep(const JoyBundleItemData& step, int stepCount) {
  if (!step.claimable()) return false;
  // Noted before the grant, in its one save: a restart must not pay twice.
  User::data->joy_bundle_last_claimed_milestone = step.milestoneIndex;
  ReportClaim(step, stepCount);
  step.ConsumeInGameItem(Const::JOY_BUNDLE_NAME);
  User::Save();
  return true;
}

void ClaimBoughtJoyBundleStep(const JoyBundleItemData& step, int stepCount, int eventId) {
  // The run number is compared too, because an index alone is ambiguous: step 2 may be the next
  // one in a later run as well.
  if (User::data->joy_bundle_event_id != eventId || !step.claimable()) {
    return Log::Warning("Reward chain: the bought step {} is no longer the next one of run {}", step.milestoneIndex,
                        eventId);
  }
  User::data->joy_bundle_last_claimed_milestone = step.milestoneIndex;
  ReportClaim(step, stepCount);
}

void UpdateNumberOfJoyBundleTotalMilestones(int totalMilestones) {
  UserData& user = *User::data;
  user.joy_bundle_total_milestones = totalMilestones;
  // An index of 6 in a chain cut to 5 steps becomes 4, which counts as everything claimed.
  if (user.joy_bundle_last_claimed_milestone >= totalMilestones) {
    user.joy_bundle_last_claimed_milestone = totalMilestones - 1;
  }
}

void RefreshDataJoyBundleEvent(const JoyBundleData& chain) {
  const auto event = chain.eventData();
  if (!event) return;
  // Has to precede the writes below, since it reports from the earlier run's name, times, step
  // count and last index.
  PushJoyBundleFinishedAnalytic(false);
  UserData& user = *User::data;
  // With -1 for nothing claimed, the next step, which is this plus one, is index 0.
  user.joy_bundle_last_claimed_milestone = -1;
  user.last_joined_joy_bundle_event_enteredTime = Clock::Now();
  user.last_joined_joy_bundle_event_startedtime = event->StartedTime();
  ClampJoyBundleEnteredTime();
  user.last_joined_joy_bundle_event_endedtime = event->EndedTime();
  user.last_joined_joy_bundle_event_name = EnumName(chain.eventName);
  user.joy_bundle_total_milestones = chain.StepCount();
  user.joy_bundle_event_id += 1;
  user.inJoyBundleEventTime = true;
  VL_Analytics::LiveOpsStart(user.joy_bundle_event_id, Const::JOY_BUNDLE_NAME, chain.StepCount(), "");
}

void ClampJoyBundleEnteredTime() {
  UserData& user = *User::data;
  user.last_joined_joy_bundle_event_enteredTime =
      std::max(user.last_joined_joy_bundle_event_enteredTime, user.last_joined_joy_bundle_event_startedtime);
}

void PushJoyBundleFinishedAnalytic(bool isFinishedWhenAllItemClaimed) {
  UserData& user = *User::data;
  // Reads and clears the flag in one go, so a run that was reported at its last claim is not
  // reported again at the next join.
  if (!std::exchange(user.inJoyBundleEventTime, false)) return;
  ClampJoyBundleEnteredTime();
  // An unfinished run is reported late, at the next join, so its time counts up to the event's end
  // and not up to now.
  const DateTime until = isFinishedWhenAllItemClaimed ? Clock::Now() : user.last_joined_joy_bundle_event_endedtime;
  VL_Analytics::LiveOpsFinish(Const::JOY_BUNDLE_ID, user.last_joined_joy_bundle_event_name,
                              user.joy_bundle_total_milestones, user.joy_bundle_last_claimed_milestone, "",
                              (until - user.last_joined_joy_bundle_event_enteredTime).WholeSeconds(), -1,
                              ActionType::auto_, ActionType::auto_);
}

}  // namespace velmora
