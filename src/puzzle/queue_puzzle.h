#pragma once

#include "core/element_color.h"
#include "core/prelude.h"

// The layer of the puzzle that knows nothing of coffee: coloured elements travel into packs that have a place for them.
namespace velmora {

/// Takes one entry of this colour out of the list. False when it has none.
bool TakeColor(std::vector<ElementColor>& colors, ElementColor color);

/// One place of a pack.
class ElementSlot final : public Component {
 public:
  ElementColor color = ElementColor::Green;
};

namespace QueuePuzzle {

class ListPackElementController;

/// A coloured thing that ends up in a pack.
class Element : public Component {
 public:
  /// It has been placed in a pack.
  bool MoveDone = false;

  ElementColor GetColor() const { return color; }

 protected:
  ElementColor color = ElementColor::Green;
};

/// A holder of places, which leaves once they are all filled.
class PackElement : public Component {
 public:
  /// Raised when the full pack starts to leave.
  Signal<> OnPackComplete;
  /// The places that no element has reserved yet, in order.
  Handles<ElementSlot> slots;
  /// One colour per place.
  std::vector<ElementColor> elementColors;
  /// The number of places.
  int countSlot = 0;
  /// Every element has landed.
  bool isPackDone = false;
  /// False only while it stands still where elements can reach it.
  bool IsMoving = true;

  virtual void Setup(ListPackElementController& list);
  /// An element has landed. `isPickPackUp` is false when it was forced in.
  virtual void OnAddElementComplete(bool isPickPackUp) = 0;
  virtual Routine MoveOut(bool isPickPackUp) = 0;

  /// Whether any of its places, free or not, has this colour.
  bool IsValidate(ElementColor color) const;
  /// The colours of `slots`.
  std::vector<ElementColor> FreeColors() const;

 protected:
  Handle<ListPackElementController> listPackElement;
};

/// Keeps the packs that are in use, in the order in which they came.
class ListPackElementController : public Component {
 public:
  const Handles<PackElement>& PacksInUse() const { return listPackElement; }
  /// Does nothing for a pack that is in the list.
  void AddPackToListPackElement(PackElement& pack);
  void RemovePackFromListPackElement(const PackElement& pack);
  /// The full pack leaves the list, and its parent.
  void PackComplete(PackElement& pack);

 protected:
  virtual void OnListPackChange() {}

 private:
  Handles<PackElement> listPackElement;
};

}  // namespace QueuePuzzle
}  // namespace velmora
