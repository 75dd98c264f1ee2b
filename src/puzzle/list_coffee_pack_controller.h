#pragma once

#include "puzzle/forward.h"
#include "puzzle/queue_puzzle.h"

namespace velmora {

class CheckPackOverlap;
class TransformLayoutHorizontal;

/// The board and the slot bar: it gives trays their slots and cups their places, tests what is covered after every
/// move, and knows whether anything can still move.
class ListCoffeePackController final : public QueuePuzzle::ListPackElementController {
 public:
  /// Every spawner of the level; the layers add theirs when they are set up.
  Handles<SpawnTray> ListSpawn;

  void Build(Node& root);
  void Setup(TypeTheme typeTheme, Node& allPackFromLevel);

  /// The usable slots, left to right.
  const Handles<Slot>& PackSlots() const { return packSlots; }
  /// The active trays on the board.
  Handles<PackCoffee> AllPack() const;
  /// The trays in the bar or on their way there, in slot order.
  Handles<PackCoffee> SlottedPacks() const;
  bool IsHavePack() const { return !PacksInUse().empty(); }
  int FreeSlotCount() const;
  /// Also counts the slots whose tray is full.
  int GetFreeSlotForAnalytics() const;
  /// The first free slot.
  Handle<Slot> FindRemainSlot() const;
  /// The free slot, when there is exactly one.
  Handle<Slot> OnlyOneSlotFree() const;

  /// Gives the tray the first free slot, which counts as taken from now on; empty when there is none.
  Handle<Slot> AddPackToListCurrent(PackCoffee& pack);
  /// Sends a rope's two trays to the bar, when it has room for both.
  bool CheckMovePackCoffeeContraints(PackCoffee& firstPack, PackCoffee& secondPack);
  /// Reserves a place of this colour in the oldest settled tray that has one.
  Handle<ElementSlot> GetTarget(ElementColor color);
  /// What the bar's first unfinished tray and its rope partner still need.
  std::vector<ElementColor> GetCurrentColors() const;
  /// A further slot to the right of all others. It is not part of the bar yet.
  Slot& MakeSlot();
  void AddNewSlotToList(Slot& newSlot, bool updatePackPosition);

  void AllPackCheckAbove(bool isPlayEffect);
  void CheckIceBreak();
  void CheckSpawNewTray();
  void CheckPackBlockSpawnMachine();

  /// Shrinks the board's trays to nothing, ready for `ScaleOnStart`.
  void ScaleAllPack();
  Routine ScaleOnStart();

  /// False when one slot is free and only pairs are ready. It then taps one, so that the player sees it refuse.
  bool IsSpaceAvailableFor2Packs(float& delayShowPopupLose);
  /// Whether nothing can move any more. `forceGameOver` says that another slot would not help.
  bool CheckFullListPack(bool& forceGameOver) const;

 private:
  void OnListPackChange() override;
  Handles<PackCoffee> SettledPacks() const;
  Handles<PackCoffee> LoosePacks() const;
  Routine CoScaleGlues();
  void PlaceSlots(const Handles<Slot>& slots, bool isImmediately) const;

  Handles<Slot> packSlots;
  Handle<Node> m_AllPack;
  Handle<TransformLayoutHorizontal> packSlotPosition;
  Handles<CheckPackOverlap> checkPacks;
  bool m_HadPack = false;
};

}  // namespace velmora
