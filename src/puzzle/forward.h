/*
 * Declares the puzzle's types by name only, so headers can refer to them without including one
 * another. Code that uses a class's members needs its full definition.
 */
#pragma once

// The classes that the puzzle's headers only refer to.

namespace velmora {

class Block;
class Booster;
class ConveyorItem;
class CupCoffee;
class ExpressDeliveryPopup;
class FeverController;
class GameController;
class IceBlock;
class KeyBox;
class KeyElement;
class Layer;
class Level;
class ListCoffeePackController;
class LockElement;
class MysteryBox;
class PackCoffee;
class PackGlue;
class PackRope;
class QueueCoffeeController;
class QueuePuzzleCoffeeController;
class Slot;
class SpawnTray;
class Theme;
class TokenStatus;
class VL_LevelController;

// A scoped enum without a stated type rests on int, so it can be passed by value from this
// declaration alone.
enum class CupType;
enum class KeyLockType;
enum class TraySlotMode;
enum class TypeTheme;

}  // namespace velmora
