/*
 * Does the bookkeeping of colours and packs: which colours a pack has or still has free, and which
 * packs are in use. The list calls OnListPackChange after a real change only, so subclasses can
 * react there.
 */
#include "puzzle/queue_puzzle.h"

namespace velmora {

bool TakeColor(std::vector<ElementColor>& colors, ElementColor color) {
  const auto found = std::ranges::find(colors, color);
  if (found == colors.end()) return false;
  // Only the first match goes: Green, Green, Red loses one Green and keeps the order of the rest.
  colors.erase(found);
  return true;
}

namespace QueuePuzzle {

void PackElement::Setup(ListPackElementController& list) { listPackElement = list; }

bool PackElement::IsValidate(ElementColor color) const { return std::ranges::count(elementColors, color) > 0; }

// The list is built anew, so a caller may use it up with TakeColor without touching the places.
std::vector<ElementColor> PackElement::FreeColors() const {
  std::vector<ElementColor> colors;
  for (const auto& place : slots) colors.push_back(place->color);
  return colors;
}

void ListPackElementController::AddPackToListPackElement(PackElement& pack) {
  if (std::ranges::count(listPackElement, Handle(pack)) > 0) return;
  listPackElement.emplace_back(pack);
  OnListPackChange();
}

void ListPackElementController::RemovePackFromListPackElement(const PackElement& pack) {
  if (std::erase(listPackElement, &pack) > 0) OnListPackChange();
}

void ListPackElementController::PackComplete(PackElement& pack) {
  // Detached first, so that the pack has already left its parent when OnListPackChange runs.
  pack.node.SetParent(nullptr);
  RemovePackFromListPackElement(pack);
}

}  // namespace QueuePuzzle
}  // namespace velmora
