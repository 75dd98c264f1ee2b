#include "home/buttons/event_life_cycle.h"

#include <set>

#include "core/user.h"
#include "home/buttons/home_button.h"
#include "home/main_panel.h"
#include "schedule/event_manager.h"

namespace velmora {
namespace {

/// The kinds whose first run ever has been joined and not yet introduced. The introduction may have to wait for ended
/// events, and a scene may come between the two.
std::set<InGameEventType>& FirstEverWaiting() {
  static std::set<InGameEventType> kinds;
  return kinds;
}

}  // namespace

void EventLifeCycle::Advance(HomeButton& button, InGameEventType kind, int unlockLevel) {
  Step(button, kind, unlockLevel);
  // Whatever the step has joined, greeted or finished is kept at once, also what a hook left to this save.
  User::Save();
}

void EventLifeCycle::Step(HomeButton& button, InGameEventType kind, int unlockLevel) {
  const EventManager& events = *EventManager::instance;
  if (!IsOpen(kind, unlockLevel)) return Close(button);
  ReportFinish();

  UserData& record = *User::data;
  const RunFields fields = Fields();
  if (events.GetPreEvent(kind) && HasRewardLeft()) {
    if (fields.inEvent) record.*fields.inEvent = false;
    button.node.SetActive(true);
    return SetupFinishedState();
  }
  const auto run = CurrentRun(kind);
  if (!run) return WithoutRun(button);
  m_Kind = kind;
  if (record.*fields.joinedEnd != run->EndedTime()) {
    if (IsDateSet(record.*fields.joinedEnd)) {
      FirstEverWaiting().erase(kind);
    } else {
      FirstEverWaiting().insert(kind);
    }
    JoinRun(*run);
  }
  if (WaitsForNewWindow()) return;
  // One piece of news at a time: what has ended is shown before anything new.
  if (events.IsExistedFinishedEvent() && !(record.*fields.firstAppear)) return HoldBack(button);

  button.node.SetActive(true);
  ShowRun(button, *run);
}

void EventLifeCycle::ShowRun(HomeButton& button, const EventData&) { Greet(button); }

void EventLifeCycle::Greet(HomeButton& button) {
  UserData& record = *User::data;
  const RunFields fields = Fields();
  if (record.*fields.firstAppear) return;
  const bool isFirstEver = FirstEverWaiting().erase(m_Kind) > 0;
  isFirstEver || IsIntroducedEveryRun() ? Introduce() : Remind(button);
  ReportStart();
  record.*fields.firstAppear = true;
  if (fields.inEvent) record.*fields.inEvent = true;
}

void EventLifeCycle::Remind(HomeButton& button) { button.SetNotify(true); }

bool EventLifeCycle::IsOpen(InGameEventType kind, int unlockLevel) const {
  const bool isClockMovedBack = User::data->last_play_time > Clock::Now();
  return IsUnlocked(kind, unlockLevel) && !isClockMovedBack;
}

bool EventLifeCycle::IsUnlocked(InGameEventType kind, int unlockLevel) {
  return User::data->level_to_show >= unlockLevel && EventManager::instance->CheckActiveEvent(kind);
}

std::optional<EventData> EventLifeCycle::CurrentRun(InGameEventType kind) const {
  return EventManager::instance->GetCurrentEvent(kind);
}

void RetireEndedEvent(InGameEventType kind, RetiredButton button) {
  EventManager& events = *EventManager::instance;
  const auto ended = events.GetPreEvent(kind);
  const auto current = events.GetCurrentEvent(kind);
  // A run that has begun since the one that ended, as after days away, goes on: home shows it once the ended ones are
  // retired, instead of only after the next scene finds it again.
  if (ended && current && current->EndedTime() != ended->EndedTime()) {
    events.RemoveEventFromFinishedList(kind);
  } else {
    events.RemoveEventFromLists(kind);
  }
  if (button == RetiredButton::Hide) HideEventButton(kind);
}

void HideEventButton(InGameEventType kind) {
  const auto panel = Scenes::Find<MainPanel>(Inactive::Include);
  const std::string name = HomeSlots::Name(kind);
  if (!panel || name.empty()) return;
  const auto button = panel->node.FindDescendant(name);
  if (!button) return;
  // The ended run's look goes with it. Once it is retired, a run of the kind that is still current is one that has
  // begun since, and the button's life takes it on: the button comes back for it, drawn afresh, as soon as the run may
  // show, and stays hidden while it waits for other ended runs.
  button->SetActive(false);
  const auto life = button->Get<HomeButton>();
  if (life && EventManager::instance->GetCurrentEvent(kind)) life->Refresh();
}

}  // namespace velmora
