#include "home/buttons/event_life_cycle.h"

#include "core/user.h"
#include "home/buttons/home_button.h"
#include "liveops/event_manager.h"

namespace velmora {

void EventLifeCycle::Advance(HomeButton& button, InGameEventType kind, int unlockLevel) {
  const EventManager& events = *EventManager::instance;
  const bool isClockMovedBack = User::data->last_play_time > Clock::Now();
  if (User::data->level_to_show < unlockLevel || isClockMovedBack || !events.CheckActiveEvent(kind)) return;
  ReportFinish();

  const RunFields fields = Fields();
  if (events.GetPreEvent(kind) && HasRewardLeft()) {
    fields.inEvent = false;
    button.node.SetActive(true);
    return SetupFinishedState();
  }
  const auto run = CurrentRun(kind);
  if (!run) return;
  if (fields.joinedEnd != run->EndedTime()) {
    m_IsFirstEver = !IsDateSet(fields.joinedEnd);
    JoinRun(*run);
  }
  if (WaitsForNewWindow()) return;
  // One piece of news at a time: what has ended is shown before anything new.
  if (events.IsExistedFinishedEvent() && !fields.firstAppear) return;

  button.node.SetActive(true);
  if (fields.firstAppear) return;
  m_IsFirstEver || IsIntroducedEveryRun() ? Introduce() : button.SetNotify(true);
  ReportStart();
  fields.firstAppear = true;
  fields.inEvent = true;
}

std::optional<EventData> EventLifeCycle::CurrentRun(InGameEventType kind) const {
  return EventManager::instance->GetCurrentEvent(kind);
}

}  // namespace velmora
