/*
 * Maintains two lists of event runs: the current one, rebuilt from the schedule, and the finished
 * one, kept in the user data. When a scene loads, the current list is first copied to the finished
 * one, then rebuilt, and finally whatever still runs is struck from the copy, so that only ended
 * runs remain. The copy has to come first, because rebuilding overwrites its source. A pause and
 * the following resume spread the same steps over two calls.
 */
#include "schedule/event_manager.h"

#include "config/registry/live_events.h"
#include "config/registry/so_manager.h"
#include "config/remote/remote_manager.h"
#include "core/user.h"
#include "engine/base/strings.h"
#include "engine/host/clock.h"
#include "schedule/event_schedule.h"
#include "schedule/weekly_events.h"

namespace velmora {
namespace {

using enum InGameEventType;

std::optional<EventData> FirstOfKind(const std::vector<EventData>& events, InGameEventType kind) {
  const auto found = std::ranges::find(events, kind, &EventData::inGameEventType);
  return found == events.end() ? std::nullopt : std::optional(*found);
}

void EraseKind(std::vector<EventData>& events, InGameEventType kind) {
  std::erase_if(events, [kind](const EventData& event) { return event.inGameEventType == kind; });
}

// A kind without a registered entry or without this callback counts as having nothing unseen.
bool HasUnseenProgress(const EventData& event) {
  const LiveEvent* live = LiveEvents::Find(event.inGameEventType);
  return live && live->hasUnseenProgress && live->hasUnseenProgress(*User::data);
}

}  // namespace

void EventManager::OnAwake() { Scenes::Loaded().Add(this, &EventManager::OnSceneLoaded); }

void EventManager::OnSceneLoaded() {
  if (Scenes::Current() == "Main") return;
  KeepCurrentAsFinished();
  SetCurrentEventList();
  RemoveActiveEventFromFinishedEventList();
}

void EventManager::OnPause() {
  // The flag records that this pause made the copy. If older finished runs were waiting, nothing
  // was copied and the resume leaves that list unpruned. The save below puts the copy on record in
  // case the game is never resumed.
  if (KeepCurrentAsFinished()) checkSetList = true;
  User::data->SetLastPlayTime(Clock::Now());
  User::Save();
}

void EventManager::OnResume() {
  SetCurrentEventList();
  // What ended while the game was in the background stays finished, to be shown and paid at home as after a launch;
  // only what still runs leaves the list that the pause kept.
  if (std::exchange(checkSetList, false)) RemoveActiveEventFromFinishedEventList();
}

void EventManager::OnQuit() { OnPause(); }

/// Whatever is no longer current at the next look has finished. Does nothing while older ones wait to be shown.
bool EventManager::KeepCurrentAsFinished() {
  if (IsExistedFinishedEvent()) return false;
  User::data->finished_event_list = m_CurrentEventList;
  return true;
}

void EventManager::SetCurrentEventList() {
  m_CurrentEventList = ScheduleEvents(*SOManager::instance->m_EventListData, *User::data,
                                      RemoteManager::GetFtueLiveopsScheduleRequirement());
  // Loops over a copy, because RemoveEventFromLists erases from m_CurrentEventList and would
  // invalidate the iteration.
  for (const EventData& event : std::vector(m_CurrentEventList)) {
    if (!CheckActiveEvent(event.inGameEventType)) RemoveEventFromLists(event.inGameEventType);
  }
  NoteActiveKinds();
}

// Kinds are only ever added here, once each, so a run that ends stays noted. LuckyWheel and
// DailyChallenge are tested separately, by unlock level and activity, whether or not the current
// list holds them.
void EventManager::NoteActiveKinds() {
  const auto note = [&kinds = m_EventActiveDuringSessionList](InGameEventType kind) {
    if (std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
  };
  for (const EventData& event : m_CurrentEventList) note(event.inGameEventType);
  for (const InGameEventType kind : {LuckyWheel, DailyChallenge}) {
    if (User::data->level_to_show >= LiveEvents::UnlockLevel(kind) && CheckActiveEvent(kind)) note(kind);
  }
}

std::optional<EventData> EventManager::GetCurrentEvent(InGameEventType kind) const {
  return FirstOfKind(m_CurrentEventList, kind);
}

int EventManager::GetRemainTime(InGameEventType kind) const {
  const auto event = GetCurrentEvent(kind);
  if (!event) return 0;
  DateTime end = event->EndedTime();
  // The later end wins: with a run ending at 12:00 and a stored finish of 12:20, a call at 12:05
  // gives 900 seconds. Without a current run the answer is 0 whatever is stored.
  if (kind == BattleRoyale) end = std::max(end, User::data->battle_timeFinished);
  return (end - Clock::Now()).WholeSeconds();
}

bool EventManager::IsEventIncreaseProgress() const {
  return std::ranges::any_of(m_CurrentEventList, HasUnseenProgress);
}

bool EventManager::IsIntroEvent() const {
  const UserData& user = *User::data;
  for (const LiveEvent& event : LiveEvents::All()) {
    // Holds only at the exact unlock level, not above it. An entry that greets needs both a kind
    // and a weekly event, as both are dereferenced.
    if (event.greetsAtUnlock && user.level_to_show == FindWeeklyEvent(*event.kind)->UnlockLevel()) return true;
  }
  for (const EventData& event : m_CurrentEventList) {
    const LiveEvent* live = LiveEvents::Find(event.inGameEventType);
    if (!live || !live->isNews) continue;
    // An empty answer passes the question to the next event. The first definite one decides, so a
    // false hides any news further down the list.
    if (const std::optional<bool> news = live->isNews(user)) return *news;
  }
  return false;
}

// A run is recognised by its end time, so a joined run with another end is an older one. The kind
// must be weekly and currently running, since both lookups are dereferenced.
bool EventManager::IsNewWeeklyRun(InGameEventType kind, const UserData& user) const {
  return FindWeeklyEvent(kind)->Joined(user).end != GetCurrentEvent(kind)->EndedTime();
}

std::optional<EventData> EventManager::GetPreEvent(InGameEventType kind) const {
  return FirstOfKind(User::data->finished_event_list, kind);
}

std::optional<EventData> EventManager::CurrentRun(InGameEventType kind) {
  return instance ? instance->GetCurrentEvent(kind) : std::nullopt;
}

// Needed when two themes of one kind run together: the overload without a theme returns whichever
// comes first.
std::optional<EventData> EventManager::CurrentRun(InGameEventType kind, EventName theme) {
  if (!instance) return std::nullopt;
  const auto found = std::ranges::find_if(instance->m_CurrentEventList, [&](const EventData& event) {
    return event.inGameEventType == kind && event.eventName == theme;
  });
  return found == instance->m_CurrentEventList.end() ? std::nullopt : std::optional(*found);
}

std::optional<EventData> EventManager::EndedRun(InGameEventType kind) {
  return instance ? instance->GetPreEvent(kind) : std::nullopt;
}

bool EventManager::IsExistedFinishedEvent() const { return !User::data->finished_event_list.empty(); }

void EventManager::RemoveEventFromCurrentList(InGameEventType kind) { EraseKind(m_CurrentEventList, kind); }

void EventManager::RemoveEventFromFinishedList(InGameEventType kind) {
  EraseKind(User::data->finished_event_list, kind);
  // Raised whenever the list is empty afterwards, even if nothing was erased, and before the save,
  // so user data changed by a handler is saved too.
  if (!IsExistedFinishedEvent()) onFinishedListEmptied();
  User::Save();
}

void EventManager::RemoveEventFromLists(InGameEventType kind) {
  RemoveEventFromCurrentList(kind);
  RemoveEventFromFinishedList(kind);
}

// Unlike the removal by kind, this does not raise onFinishedListEmptied.
void EventManager::RemoveAllEventFromFinishedList() {
  User::data->finished_event_list.clear();
  User::Save();
}

void EventManager::RemoveActiveEventFromFinishedEventList() {
  std::erase_if(User::data->finished_event_list, [this](const EventData& finished) {
    const InGameEventType kind = finished.inGameEventType;
    const bool endsUnannounced = kind == ThematicOffer || kind == ThemeChanging || kind == JoyBundle;
    // Kind and end time must both match. If a new run of the same kind has begun with a later end,
    // the earlier run stays in the finished list.
    const bool stillRuns = std::ranges::any_of(m_CurrentEventList, [&](const EventData& current) {
      return current.inGameEventType == kind && current.EndedTime() == finished.EndedTime();
    });
    return endsUnannounced || stillRuns || User::data->level_to_show < finished.LevelUnlock();
  });
  User::Save();
}

std::string EventManager::GetEventShortName(InGameEventType kind) { return LiveEvents::AnalyticsName(kind); }

std::string EventManager::GetEventActiveDuringSession() const {
  std::vector<std::string> names;
  for (const InGameEventType kind : m_EventActiveDuringSessionList) names.push_back(GetEventShortName(kind));
  return Join(names, ",");
}

}  // namespace velmora
