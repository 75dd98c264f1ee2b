// What the remote schedule "setup_events" does to the events.

#include "config/registry/checked_table.h"
#include "config/registry/live_events.h"
#include "config/registry/so_manager.h"
#include "core/user.h"
#include "engine/base/json_binding.h"
#include "engine/host/clock.h"
#include "schedule/event_list_data.h"
#include "schedule/event_manager.h"
#include "schedule/weekly_events.h"

namespace velmora {
namespace {

/// Whether the kind runs for this player whatever the schedule says.
bool IsBeyondSwitchingOff(InGameEventType kind, const UserData& user) {
  const LiveEvent* event = LiveEvents::Find(kind);
  // A kind that has no descriptor, or a descriptor without this test, can be switched off.
  return event && event->outlastsSwitchOff && event->outlastsSwitchOff(user);
}

void UpdateUnlockedLevelFromJson(InGameEventType kind, int level, const UserData& user) {
  // A descriptor's own `moveUnlock` goes first and settles the matter. Other kinds need a weekly
  // row, whose joined end date decides whether the level may rise. For a kind with neither, the
  // record's level has no effect.
  if (const LiveEvent* event = LiveEvents::Find(kind); event && event->moveUnlock)
    return event->moveUnlock(level, user);
  if (const WeeklyEvent* weekly = FindWeeklyEvent(kind)) {
    EventManager::MoveUnlockLevel(level, weekly->UnlockLevel(), weekly->Joined(user).end);
  }
}

}  // namespace

bool EventManager::CheckActiveEvent(InGameEventType kind) const {
  const auto record = std::ranges::find(m_EventRvList, std::optional(kind), &EventRV::Kind);
  // A kind without a record, or whose record leaves `isActive` out, counts as active. The first
  // record of a kind decides.
  return record == m_EventRvList.end() || record->isActive.value_or(true) || IsBeyondSwitchingOff(kind, *User::data);
}

TableDeclaration EventManager::Declaration() {
  // A row an event kind, and a kind may come twice.
  return {EventRV::DeclaredFields(), 200,
          [](std::string_view text) { (void)ParseJson<std::optional<std::vector<EventRV>>>(text); }};
}

void EventManager::UpdateFromJson(std::string_view json) {
  // The text is parsed in full before the assignment, so a throw leaves the old list standing. A
  // parse that yields no list empties it.
  m_EventRvList = ParseJson<std::optional<std::vector<EventRV>>>(json).value_or(std::vector<EventRV>());
  for (const EventRV& record : m_EventRvList) ApplySetupRecord(record);
}

void EventManager::ApplySetupRecord(const EventRV& record) {
  const auto kind = record.Kind();
  if (!kind) return;
  if (FindWeeklyEvent(*kind)) SOManager::instance->m_EventListData->eventTime[*kind].UpdateTimeEventFromJson(record);
  // A record without a level passes 0, which SetUnlockLevel ignores, as MoveUnlockLevel does for a
  // current level of 0 or more.
  UpdateUnlockedLevelFromJson(*kind, record.unlockedLevel.value_or(0), *User::data);
}

void EventManager::MoveUnlockLevel(int level, int& unlockLevel, DateTime lastJoined) {
  if (CheckCanUpdateUnlockedLevel(level, unlockLevel, lastJoined)) unlockLevel = level;
}

void EventManager::SetUnlockLevel(int level, int& unlockLevel, bool allowed) {
  if (allowed && level > 0) unlockLevel = level;
}

bool EventManager::CheckCanUpdateUnlockedLevel(int newLevelUnlocked, int currentLevelUnlocked,
                                               DateTime eventEndedTime) {
  // With a current level of 20, a new level of 30 passes while the joined end is unset, 15 passes
  // either way, and 20 or 0 changes nothing.
  if (newLevelUnlocked > currentLevelUnlocked) return !IsDateSet(eventEndedTime);
  return newLevelUnlocked > 0 && newLevelUnlocked < currentLevelUnlocked;
}

}  // namespace velmora
