#pragma once

#include <set>

#include "core/event_types.h"

namespace velmora {

/// Every live event greets a player who reaches it with popups of its own, so a test or a picture of one feature
/// would meet all the others on the way. This raises the unlock level of each event outside `reached` far beyond any
/// level, before the game boots; the league, the wheels, the offers and the reward chain are always in reach.
void KeepEventsOutOfReach(const std::set<InGameEventType>& reached);

}  // namespace velmora
