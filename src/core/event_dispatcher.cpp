/*
 * Keeps one signal per event id, created the first time the id is used, so posting an event
 * without listeners calls nothing.
 */
#include "core/event_dispatcher.h"

namespace velmora {

void EventDispatcher::RegisterListener(const Object* owner, EventID eventID, Listeners::Function callback) {
  m_Listeners[eventID].Add(owner, std::move(callback));
}

void EventDispatcher::RemoveListener(const Object* owner, EventID eventID) { m_Listeners[eventID].Remove(owner); }

void EventDispatcher::PostEvent(EventID eventID, const std::any& param) { m_Listeners[eventID](param); }

}  // namespace velmora
