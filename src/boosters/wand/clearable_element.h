#pragma once

#include "core/prelude.h"
#include "puzzle/forward.h"

namespace velmora {

/// Something on the board that the magic wand can take. The wand calls these in the order that they are declared.
class ClearableElement : public Component {
 public:
  virtual bool CanClear() const { return true; }
  /// Answers the tap.
  virtual Routine CoAnimOnClickElement() = 0;
  /// What is really cleared: for a roped tray, its pair.
  virtual ClearableElement& CurrentClearableElement() { return *this; }
  /// Where the wand's trail flies.
  virtual Node& Target() const { return node; }
  /// Lifts the trays above the board and strips their obstacles.
  virtual Routine CoClearTray() = 0;
  /// The trays to fill, in order.
  virtual Handles<PackCoffee> ClearPacks() const = 0;

 protected:
  /// The clearance above the highest tray of its column.
  static constexpr float packYValue = 5;
  static constexpr float kRiseTime = 0.25f;
  /// What is smaller than this grows to it as it rises.
  static constexpr float kClearedScale = 1.5f;

  /// `packYValue` above the highest tray in this box's column, or above this element when there is none.
  float TargetHeight(const BoxCollider& box) const;
  Routine CoBounce();
  void Grow();
};

}  // namespace velmora
