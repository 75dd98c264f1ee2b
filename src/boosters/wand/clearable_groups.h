#pragma once

#include "boosters/wand/clearable_element.h"

// The clearable elements that stand for several trays.
namespace velmora {

/// A glued pair, which is lifted as one and then pulled apart.
class ClearablePackGlue final : public ClearableElement {
 public:
  /// The nearest right angle from 0 to 360; the lower of two.
  static float FindNearestValue(float degrees);

  Routine CoAnimOnClickElement() override;
  Routine CoClearTray() override;
  Handles<PackCoffee> ClearPacks() const override { return clearPacks; }

 private:
  Handles<PackCoffee> clearPacks;
};

/// A roped pair. The wand reaches it through one of its trays.
class ClearableRopeTray final : public ClearableElement {
 public:
  /// The tray that was tapped goes first in everything.
  void Select(PackCoffee& pack);

  Routine CoAnimOnClickElement() override;
  Node& Target() const override;
  Routine CoClearTray() override;
  Handles<PackCoffee> ClearPacks() const override { return clearPacks; }

 private:
  void KeepApart() const;

  Handles<PackCoffee> clearPacks;
};

/// A spawner, which gives up the tray that would come out next.
class ClearableSpawnTray final : public ClearableElement {
 public:
  bool CanClear() const override;
  Routine CoAnimOnClickElement() override;
  Routine CoClearTray() override;
  Handles<PackCoffee> ClearPacks() const override { return {clearPack}; }

 private:
  Handle<PackCoffee> clearPack;
};

}  // namespace velmora
