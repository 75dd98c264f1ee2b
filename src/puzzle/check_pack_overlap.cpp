/*
 * Starts the opening animation of the trays that overlap a box around this node, passing over
 * those inside a spawner.
 */
#include "puzzle/check_pack_overlap.h"

#include "puzzle/tray/pack_coffee.h"

namespace velmora {

void CheckPackOverlap::ScalePackCoffeeOverlap() const {
  for (const auto& collider : Physics::OverlapBox({node.Position(), m_Size / 2.f})) {
    const auto pack = collider->node.FindInParents<PackCoffee>();
    if (pack && !pack->IsInsideSpawner()) pack->ScaleAnimOnStart();
  }
}

}  // namespace velmora
