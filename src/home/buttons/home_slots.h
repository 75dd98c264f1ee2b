#pragma once

#include "config/registry/live_events.h"
#include "core/prelude.h"

namespace velmora {

/// The live events' places in the main panel's columns (`HomeSlot`). Each event fills its own with the `homeSlot` and
/// `homeButton` of the LiveEvent that its templates file registers.
class HomeSlots {
 public:
  static bool IsLeft(HomeSlot slot) { return slot < HomeSlot::CoffeeCinema; }
  /// Builds, in the order of the slots, the filled places of one column.
  static void BuildColumn(Node& column, bool isLeft);
  /// The node name of a slot's button, which the driver taps by.
  static std::string Name(HomeSlot slot);
};

}  // namespace velmora
