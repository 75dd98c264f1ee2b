// The undo list: one snapshot of the queue for each tray that has landed, newest first.
#include "obstacles/pack_glue.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/controller/queue_puzzle_coffee_controller.h"
#include "puzzle/cup/queue_coffee_controller.h"
#include "puzzle/tray/pack_coffee.h"

namespace velmora {
namespace {

constexpr float kPauseBeforeTray = 0.1f;

// The list runs from newest to oldest, so the first match is the tray's latest landing.
auto NewestOf(std::list<SnapshotCupInConveyor>& snapshots, const PackCoffee* pack) {
  return std::ranges::find(snapshots, pack, [](const auto& snapshot) { return snapshot.packCoffee.Get(); });
}

}  // namespace

void QueuePuzzleCoffeeController::CreateSnapshot(PackCoffee& pack) {
  // listItem stays empty until TakeSnapshot fills it, so an empty list marks a tray for which no
  // queue has been recorded yet.
  listSnapshotCupInConveyor.push_front({.packCoffee = pack});
  pack.m_OnFullSlots.Add(this, &QueuePuzzleCoffeeController::OnPackFullSlots);
}

void QueuePuzzleCoffeeController::TakeSnapshot(const PackCoffee& pack) {
  const auto found = NewestOf(listSnapshotCupInConveyor, &pack);
  if (found != listSnapshotCupInConveyor.end()) found->listItem = Queue().GetListCurrentConveyorItems();
}

void QueuePuzzleCoffeeController::OnPackFullSlots(PackCoffee& pack) {
  const auto found = NewestOf(listSnapshotCupInConveyor, &pack);
  // A full tray can no longer be undone, so its snapshot goes. A linked tray keeps its own,
  // because its partner may still have free places and the two go back together.
  if (!pack.linkedPack && found != listSnapshotCupInConveyor.end()) listSnapshotCupInConveyor.erase(found);
}

// Discards snapshots for good until one is usable: those whose tray is gone, and those of linked
// trays that have both filled up since.
std::optional<SnapshotCupInConveyor> QueuePuzzleCoffeeController::getSnapshot() {
  while (!listSnapshotCupInConveyor.empty()) {
    SnapshotCupInConveyor newest = std::move(listSnapshotCupInConveyor.front());
    listSnapshotCupInConveyor.pop_front();
    if (newest.packCoffee && !newest.packCoffee->IsFullWithPartner()) return newest;
  }
  return std::nullopt;
}

// Takes the partner's snapshot from wherever it stands in the list, leaving the order of the
// others unchanged.
std::optional<SnapshotCupInConveyor> QueuePuzzleCoffeeController::getSnapshot(Handle<PackCoffee> partner) {
  if (!partner || partner->IsPackComlete) return std::nullopt;
  const auto found = NewestOf(listSnapshotCupInConveyor, partner.Get());
  if (found == listSnapshotCupInConveyor.end()) return std::nullopt;
  SnapshotCupInConveyor snapshot = std::move(*found);
  listSnapshotCupInConveyor.erase(found);
  return snapshot;
}

void QueuePuzzleCoffeeController::Undo(Callback callback) { StartRoutine(coUndo(std::move(callback))); }

Routine QueuePuzzleCoffeeController::coUndo(Callback callback) {
  GameController& game = *GameController::instance;
  // Restoring the queue while cups still slide would set two movements against each other. The
  // snapshot is chosen only after this wait, so a tray that fills up meanwhile is passed over.
  co_await Until([&] { return game.m_TotalCupIsMoving <= 0; });
  if (auto snapshot = getSnapshot()) {
    CancelCheckLose();
    Queue().IsProcessing = true;
    co_await CoUndoMove(std::move(*snapshot));
    Queue().IsProcessing = false;
  }
  // Reached even when there was nothing to undo, so the booster's play ends either way.
  if (callback) callback();
  game.EndBooster(BoosterType::Undo);
}

Routine QueuePuzzleCoffeeController::CoUndoMove(SnapshotCupInConveyor snapshot) {
  const Handle<PackCoffee> pack = snapshot.packCoffee;
  const Handle<PackGlue> glue = pack->linkedPack ? nullptr : pack->m_PackGlue;
  // A rope link takes precedence over glue. With neither, the handle is null and only one tray
  // goes back.
  auto partner = getSnapshot(glue ? glue->GetRemainingPack(*pack) : pack->linkedPack);

  co_await UndoProcessing(std::move(snapshot));
  if (!partner) co_return;
  co_await UndoProcessing(std::move(*partner));
  // The glue returns only once both of its trays are back.
  if (glue) {
    glue->PackGlueActive(true);
    glue->ShowGlue();
  }
}

Routine QueuePuzzleCoffeeController::UndoProcessing(SnapshotCupInConveyor snapshot) {
  // The snapshot has left the list, so the handler goes too; CreateSnapshot adds it again, and
  // without this it would be registered twice.
  snapshot.packCoffee->m_OnFullSlots.Remove(this);
  co_await Queue().UndoQueue(snapshot.listItem);
  co_await Seconds(kPauseBeforeTray);
  co_await snapshot.packCoffee->PackUndo();
}

}  // namespace velmora
