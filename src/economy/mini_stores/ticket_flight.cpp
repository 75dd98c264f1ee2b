/*
 * Chains a pop, a hover and a flight into one sequence of 0.2 + 0.3 + 0.5 = 1 second, plus any
 * hold.
 */
#include "economy/mini_stores/ticket_flight.h"

#include "core/audio_manager.h"

namespace velmora {
namespace {

constexpr float kPopScale = 3;
constexpr float kPopTime = 0.2f;
constexpr float kHoverTime = 0.3f;
constexpr float kFlightTime = 0.5f;

}  // namespace

Sequence FlyTicket(const Tweener& tweens, Handle<Node> ticket, Vec3 target, float hold) {
  const Vec3 start = ticket->Position();
  // The middle point keeps the start's x at half the height, so a flight from (0, 0) to (200, 400)
  // bends through (0, 200).
  const std::vector<Vec3> path{{start.x, (start.y + target.y) / 2, start.z}, target};
  Sequence flight = tweens.Chain();
  if (hold > 0) flight = flight.Interval(hold);
  return flight.Append(tweens.Scale(ticket, kPopScale, kPopTime).Eased(Ease::OutBack))
      .Call([] { AudioManager::PlaySfx("PopTicket"); })
      .Interval(kHoverTime)
      .Append(tweens.Path(ticket, path, kFlightTime, PathShape::CatmullRom).Eased(Ease::InQuad))
      .Join(tweens.Scale(ticket, 1, kFlightTime).Eased(Ease::InQuad));
}

}  // namespace velmora
