#include "drive/event_reach.h"

#include "app/templates.h"
#include "config/const.h"
#include "config/registry/live_events.h"
#include "daily/login/daily_login_reward_data.h"
#include "daily/reward/daily_reward_rules.h"
#include "engine/base/enum_names.h"
#include "schedule/weekly_events.h"

namespace velmora {
namespace {

constexpr int kOutOfReach = 100000;

/// The features that open by level like the events but greet nobody: always in reach.
constexpr InGameEventType kFeatures[] = {InGameEventType::ThematicOffer, InGameEventType::DealEvent,
                                         InGameEventType::JoyBundle, InGameEventType::LuckyWheel,
                                         InGameEventType::League};

/// Where the level of a kind is kept: the one that its event registered, else its weekly row's, else that of the two
/// events whose own rules hold it; null for a kind without one.
int* UnlockLevelOf(InGameEventType kind) {
  if (const LiveEvent* event = LiveEvents::Find(kind); event && event->unlockLevel) return event->unlockLevel;
  if (const WeeklyEvent* weekly = FindWeeklyEvent(kind)) return &weekly->UnlockLevel();
  if (kind == InGameEventType::DailyLogin) return &LEVEL_UNLOCK_DAILY_LOGIN;
  if (kind == InGameEventType::DailyReward) return &LEVEL_UNLOCK_DAILY_REWARD;
  return nullptr;
}

}  // namespace

void KeepEventsOutOfReach(const std::set<InGameEventType>& reached) {
  // Each event registers where its level is kept; the boot registers them again, and nothing twice.
  RegisterTemplates();
  for (const InGameEventType kind : EnumValues<InGameEventType>()) {
    if (reached.contains(kind) || std::ranges::find(kFeatures, kind) != std::end(kFeatures)) continue;
    if (int* unlockLevel = UnlockLevelOf(kind)) *unlockLevel = kOutOfReach;
  }
}

}  // namespace velmora
