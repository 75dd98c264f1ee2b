#pragma once

#include <vector>

#include "core/prelude.h"

// The interfaces through which taps, cover tests and the level treat trays, glue, ropes and spawners alike.
namespace velmora {

enum class GameElementType {
  TRAY_SPAWNER,
  MULTICOLOR_TRAY,
  STICKING_TRAY,
  MYSTERY_TRAY,
  ROPE_TRAY,
  ICE_TRAY,
  ED,
  LOCKED_TRAY,
  TRAY,
};

/// Anything that stands on the board. One that has a collider keeps it on its own node, where casts look for it.
class GameElement {
 public:
  /// The kinds that this element counts as.
  virtual std::vector<GameElementType> GameElementTypes() = 0;
  virtual Node& Obj() = 0;
  /// Empty for an element without a collider of its own.
  virtual Handle<BoxCollider> Box() const { return {}; }

 protected:
  ~GameElement() = default;
};

/// An element that the player can tap.
class GameElementInteracable : public GameElement {
 public:
  virtual void Selected() = 0;

 protected:
  ~GameElementInteracable() = default;
};

/// An element that the level builder can pick: it shows the pick until it is dropped.
class GameElementCanEdit {
 public:
  virtual void Select() = 0;
  virtual void DeSelect() = 0;

 protected:
  ~GameElementCanEdit() = default;
};

/// Marks an element that holds trays and tests their cover itself.
class PackContainer {
 public:
  virtual ~PackContainer() = default;
};

/// Something in the slot bar that answers a tap on its collider.
class ISlotBehaviour {
 public:
  virtual void OnClick() = 0;

 protected:
  ~ISlotBehaviour() = default;
};

}  // namespace velmora
