/*
 * Handles the clicks of three boosters: each checks that the board allows the move, announces the
 * booster to the GameController and leaves the work to the puzzle. Of the two callbacks,
 * callbackCanComplete spends a booster, and callback frees the button again, so a refused click
 * calls only the second.
 */
#include "boosters/board_boosters.h"

#include "puzzle/controller/game_controller.h"
#include "puzzle/controller/queue_puzzle_coffee_controller.h"
#include "puzzle/list_coffee_pack_controller.h"

namespace velmora {
namespace {

QueuePuzzleCoffeeController& Puzzle() { return GameController::instance->QueuePuzzleCoffee(); }

}  // namespace

bool AddSlotsBooster::ConditionAvailable() const { return Puzzle().IsNewSlotAvailable(); }

void AddSlotsBooster::OnClickBooster(Callback callbackCanComplete, Callback callback) {
  // Unlike the other two, this booster does not ask for an idle queue.
  if (IsNothingFlying() && ConditionAvailable()) {
    GameController::instance->BeginBooster(BoosterType::AddSlots);
    Puzzle().AddNewSlot(node.Position(), true);
    callbackCanComplete();
  }
  callback();
}

void SortBooster::OnClickBooster(Callback callbackCanComplete, Callback callback) {
  if (!IsBoardAtRest() || Puzzle().IsHinting) return callback();
  GameController::instance->BeginBooster(BoosterType::Sort);
  // The puzzle takes the callback over, and the button stays blocked until it is called.
  Puzzle().SortCurrentQueue(node.Position(), std::move(callback));
  callbackCanComplete();
}

// A pack on the board is enough to light the button; whether a move can be taken back is asked at
// the click.
bool UndoBooster::ConditionAvailable() const { return Puzzle().Board().IsHavePack(); }

void UndoBooster::OnClickBooster(Callback callbackCanComplete, Callback callback) {
  if (!IsBoardAtRest() || Puzzle().IsHinting || !Puzzle().IsUndoAvailable()) return callback();
  GameController::instance->BeginBooster(BoosterType::Undo);
  Puzzle().Undo(std::move(callback));
  callbackCanComplete();
}

}  // namespace velmora
