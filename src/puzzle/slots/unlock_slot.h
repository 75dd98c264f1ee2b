#pragma once

#include "puzzle/forward.h"
#include "puzzle/game_element.h"
#include "services/analytics/analytics_types.h"

namespace velmora {

/// The face of a locked slot, which the player taps to unlock it for the rest of the level.
class UnlockSlot : public Component, public ISlotBehaviour {
 public:
  /// The widget of this mode, as a child of the slot's node.
  static Node& Make(Node& slot, TraySlotMode mode, Vec2 size);

  void OnClick() final;

 protected:
  explicit UnlockSlot(BoosterTypeForAnalytics type) : boosterTypeForAnalytics(type) {}

  /// A tap while the slot is locked and the board at rest.
  virtual void Offer() = 0;
  void OnUnlockComplete();
  void PayAndUnlock(int price);
  Slot& GetSlot() const;

 private:
  BoosterTypeForAnalytics boosterTypeForAnalytics;
};

}  // namespace velmora
