#pragma once

#include "core/prelude.h"

namespace velmora {

inline constexpr float kTicketFlightSize = 72;

/// How a won ticket reaches its counter: it pops up where it was made, hovers, and flies in along a curve to `target`.
/// The caller adds what its landing and its end do; the icon is the caller's to destroy.
Sequence FlyTicket(const Tweener& tweens, Handle<Node> ticket, Vec3 target, float hold = 0);

}  // namespace velmora
