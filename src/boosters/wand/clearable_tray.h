#pragma once

#include "boosters/wand/clearable_element.h"

namespace velmora {

class SubClearableElement;

/// Lets the wand take a tray, with whatever obstacles it has. It stands on the tray's root.
class ClearableTray : public ClearableElement {
 public:
  /// How far it moves sideways as it rises, to keep clear of its rope partner.
  Vec3 overlapOffset = kZero;

  Routine CoAnimOnClickElement() override;
  ClearableElement& CurrentClearableElement() override;
  Routine CoClearTray() override;
  Handles<PackCoffee> ClearPacks() const override { return {Pack()}; }

  /// The tray's own bounce.
  virtual Routine CoAnimClickTray();
  /// Removes the obstacles one after another: ice, mystery box, lock, key.
  Routine CoClearSubElement();
  size_t ListSubCount() const { return SubElements().size(); }

 protected:
  Handle<PackCoffee> Pack() const;
  /// Starts the rise that ends the first half of a clear.
  virtual void Rise(float targetHeight);

 private:
  Handles<SubClearableElement> SubElements() const;
};

/// An express tray, whose delivery counts as made from the moment that the wand touches it.
class ClearableEDTray final : public ClearableTray {
 public:
  Routine CoAnimClickTray() override;

 private:
  void Rise(float targetHeight) override;
};

}  // namespace velmora
