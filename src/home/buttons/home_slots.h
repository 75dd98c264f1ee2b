#pragma once

#include "config/registry/live_events.h"
#include "core/prelude.h"

namespace velmora {

/// The live events' places in the main panel's columns. Each event fills its own with the `homeSlot` and `homeButton`
/// of the LiveEvent that its templates file registers.
class HomeSlots {
 public:
  /// Builds, in the order of their ranks, the filled places of one column.
  static void BuildColumn(Node& column, bool isLeft);
  /// Every filled place, the left column's first, each column's in the order of their ranks.
  static std::vector<HomeSlot> All();
  /// The node name of the button of the event of that kind, which the driver taps by; empty for one without a place.
  static std::string Name(InGameEventType kind);
};

}  // namespace velmora
