#pragma once

#include <list>

#include "core/prelude.h"
#include "puzzle/forward.h"

namespace velmora {

/// What undo needs to take one tray's move back.
struct SnapshotCupInConveyor {
  Handle<PackCoffee> packCoffee;
  /// The whole queue as it stood when the tray's first place was reserved.
  Handles<ConveyorItem> listItem;
};

/// The level's referee. It links the board to the queue, and keeps the support slots, the undo list, the hints and the
/// warning that one slot is left.
class QueuePuzzleCoffeeController final : public Component {
 public:
  static inline Handle<QueuePuzzleCoffeeController> instance;

  /// One of the two is raised whenever a tray lands.
  Signal<> EventOneSlotFree, EventMoreThanOneFreeSlots;
  /// The cups' glow is running along the belt; matching waits for it.
  bool IsHinting = false;

  void Build(Node& root, Node& warningParent);
  Routine Setup(TypeTheme typeTheme);

  ListCoffeePackController& Board() const;
  QueueCoffeeController& Queue() const;

  /// Starts cup matching.
  void CheckQueue();
  void CancelCheckLose();
  /// Whether the cups at the front will fill three trays of the bar without a miss, beginning with this one.
  bool IsComplete3TrayAtOnce(const PackCoffee& packCurrent) const;
  void CheckWarning();

  bool IsNewSlotAvailable() const { return !slotsSupport.empty(); }
  /// Adds the next support slot, with a trail from that screen point or at once; then ends the add-slot booster's play.
  void AddNewSlot(Vec3 uiPosition, bool isTrailEffect);
  /// Adds a slot that its own widget has unlocked.
  void AddNewSlot(Slot& slot);
  /// A revive's slot.
  void Reborn() { AddNewSlot(kZero, false); }

  /// The sort booster: a trail from that screen point to the first cup, then the queue's sort.
  void SortCurrentQueue(Vec3 uiPosition, Callback callback);

  void CreateSnapshot(PackCoffee& pack);
  void TakeSnapshot(const PackCoffee& pack);
  bool IsUndoAvailable() const { return !listSnapshotCupInConveyor.empty(); }
  /// Takes the last move back, calls back, and ends the undo booster's play.
  void Undo(Callback callback);

  /// Lets the cups at the front glow when the bar can take a long run of them.
  void HintCups();
  /// Pulses a tray that the first cup would fit.
  void AutoHint();
  void StopHint();

 private:
  void OnWake() override;
  void AddGoldPassSlot();
  void TakeSupportSlot(Slot& slot);
  void addNewSlotComplete(Slot& slot);
  void ShowWarningUnder(const Slot& slot);

  void OnPackFullSlots(PackCoffee& pack);
  std::optional<SnapshotCupInConveyor> getSnapshot();
  std::optional<SnapshotCupInConveyor> getSnapshot(Handle<PackCoffee> partner);
  Routine coUndo(Callback callback);
  Routine CoUndoMove(SnapshotCupInConveyor snapshot);
  Routine UndoProcessing(SnapshotCupInConveyor snapshot);

  Handles<CupCoffee> GetCupsNext() const;
  Routine CoHintCups(Handles<CupCoffee> cups);

  Handle<ListCoffeePackController> listCoffeePackController;
  Handle<QueueCoffeeController> queueCoffeeController;
  Handles<Slot> slotsSupport;
  /// Newest first.
  std::list<SnapshotCupInConveyor> listSnapshotCupInConveyor;
  Handle<Group> warningOneSlot;
  Tween m_WarningFade;
  Handle<PackCoffee> packCoffeeHint;
};

}  // namespace velmora
