#pragma once

#include <any>
#include <map>

#include "core/singleton.h"

namespace velmora {

enum class EventID {
  None,
  TicketTransaction,
  DCRewardClaimed,
  DCRewardTooltipOpened,  // Carries two nodes.
  DCNotiChanged,
  DCMilestoneReached,
  DiggingBlockSelected,  // Carries the block.
  DiggingStageFinished,
  DiggingItem3DAnimFinished,
  PickaxeTransaction,
  DiggingNotiStatusChanged,
  RevealAllCancelled,
  SkipButtonStatusChanged,  // Carries a bool.
  OnChestPlaySound,         // Carries the sound's index, an int.
  DiggingBlockBroken,
};

/// A small event bus between screens that do not know each other. Listeners are called inside the post, and end with
/// their owner.
class EventDispatcher : public Singleton<EventDispatcher> {
 public:
  using Listeners = Signal<const std::any&>;

  void RegisterListener(const Object* owner, EventID eventID, Listeners::Function callback);
  /// Removes all that this owner registered for the event.
  void RemoveListener(const Object* owner, EventID eventID);
  void PostEvent(EventID eventID, const std::any& param = {});
  void ClearAllListener() { m_Listeners.clear(); }

 private:
  std::map<EventID, Listeners> m_Listeners;
};

}  // namespace velmora
