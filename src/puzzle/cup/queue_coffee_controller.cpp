/*
 * Moves items from the backlog onto the belt, collects them from its front and then judges the
 * move. The backlog's front follows directly on the belt's last item, so the two containers form
 * one order that Refill shifts across. Matching and the end-of-move check take turns as routines:
 * matching stops a pending check before it takes items, keeps IsProcessing set while it runs, and
 * starts a new check when it is done.
 */
#include "puzzle/cup/queue_coffee_controller.h"

#include "config/remote/remote_manager.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/controller/queue_puzzle_coffee_controller.h"
#include "puzzle/cup/belt.h"
#include "puzzle/cup/cup_coffee.h"
#include "puzzle/cup/ed_cup.h"
#include "puzzle/list_coffee_pack_controller.h"

namespace velmora {
namespace {

using geometry::kBeltPoints;

constexpr float kSlideTime = 0.25f;
// Seconds that must pass without a restart before the lose test; every restart begins the wait
// anew.
constexpr float kQuietTime = 1.5f;

}  // namespace

// ---- The belt

Handles<CupCoffee> QueueCoffeeController::AllCupInQueue() const { return CupsAmong(allItemInConveyor); }

Handle<CupCoffee> QueueCoffeeController::FirstCup() const {
  const auto cups = AllCupInQueue();
  return cups.empty() ? nullptr : cups.front();
}

Handles<ConveyorItem> QueueCoffeeController::GetListCurrentConveyorItems() const {
  Handles<ConveyorItem> items = allItemInConveyor;
  items.insert(items.end(), allItemInCoffeeMachine.begin(), allItemInCoffeeMachine.end());
  return items;
}

// Empty handles are dropped from the belt first, so the items behind them close up. Empty ones in
// the backlog are popped without taking a belt place. With 34 items on the belt and 5 behind, two
// move over and three stay.
void QueueCoffeeController::Refill() {
  std::erase(allItemInConveyor, nullptr);
  for (; allItemInConveyor.size() < kBeltPoints && !allItemInCoffeeMachine.empty();
       allItemInCoffeeMachine.pop_front()) {
    if (const auto& item = allItemInCoffeeMachine.front()) allItemInConveyor.push_back(item);
  }
}

void QueueCoffeeController::PlaceItem(ConveyorItem& item, int index, float time) {
  if (item.node.Parent() != queueMain) item.node.SetParent(queueMain);
  // An undo can leave more items here than the belt has points, so the reported index is capped:
  // item 38 is reported as 36, the index of the machine's entry.
  item.UpdatePosition({belt::Point(index), index == 0}, time, std::min(index, geometry::kOffBeltIndex));
}

void QueueCoffeeController::PlaceAll(float time) {
  for (int i = 0; i < std::ssize(allItemInConveyor); ++i) PlaceItem(*allItemInConveyor[i], i, time);
}

void QueueCoffeeController::UpdateCoffeeCupPositionOnStart() {
  Refill();
  for (int i = 0; i < std::ssize(allItemInConveyor); ++i) {
    ConveyorItem& item = *allItemInConveyor[i];
    std::vector<Vec3> points;
    // The path begins at the belt's last point and ends at the item's own: item 33 gets points 35,
    // 34 and 33.
    for (int point = kBeltPoints - 1; point >= i; --point) points.push_back(belt::Point(point));
    item.node.SetParent(queueMain);
    item.UpdatePositionOnStart(std::move(points), i);

    if (const auto express = ExpressPart(item)) {
      express->PlayEffect();
      // An item that starts nearer the front than index 25 never comes to that index by moving up,
      // so the first fill accepts the lower ones too.
      if (i <= indexStartCountDown) express->ShowRushPopup();
    }
  }
}

void QueueCoffeeController::UpdateConveyor() {
  // Must come first: it erases the empty handles, which PlaceAll and the loop below would
  // dereference.
  Refill();
  PlaceAll(kSlideTime);
  for (const auto& item : allItemInConveyor) {
    if (const auto express = ExpressPart(*item)) {
      express->PlayEffect();
      if (express->IsFirstEDCup && item->IndexInConveyor == indexStartCountDown) express->ShowRushPopup();
    }
  }
}

// Looks in both containers, since the caller need not know where the cup waits. It neither refills
// the belt nor moves the others up.
void QueueCoffeeController::RemoveCup(const ConveyorItem& cup) {
  std::erase(allItemInConveyor, &cup);
  std::erase(allItemInCoffeeMachine, &cup);
}

void QueueCoffeeController::CollectCup() { ChangeCupCount(-1); }

void QueueCoffeeController::ChangeCupCount(int change) {
  totalCupCoffee += change;
  GameController::instance->UpdateText(totalCupCoffee);
}

// ---- Cup matching

Handle<ElementSlot> QueueCoffeeController::GetTargetForCup(const CupCoffee& cup) {
  return queuePuzzleCoffeeController->Board().GetTarget(cup.GetColor());
}

void QueueCoffeeController::CheckQueueToListPack() {
  // Set afresh by each call, so a later call that is let through also clears an old refusal. A
  // call during matching is not recorded as refused, because the running loop tests the new front
  // after each collection.
  m_MatchingRefused = GameController::instance->IsPlayingBooster() || GameController::instance->IsGameOver;
  if (!m_MatchingRefused && !IsProcessing) StartRoutine(CoMatchCups());
}

void QueueCoffeeController::ResumeMatching() {
  if (m_MatchingRefused) CheckQueueToListPack();
}

Routine QueueCoffeeController::CoMatchCups() {
  // Set before the first wait, so that a second call in the meantime cannot start another loop on
  // the same belt.
  IsProcessing = true;
  co_await Until([this] { return !queuePuzzleCoffeeController->IsHinting; });
  CancelCheckLose();

  Refill();
  bool collected = false;
  while (!allItemInConveyor.empty() && allItemInConveyor.front()->ItemCanCollect()) {
    const Handle<ConveyorItem> item = allItemInConveyor.front();
    // The item leaves the order before its collection is awaited, so whatever reads the order
    // meanwhile no longer finds it.
    allItemInConveyor.erase(allItemInConveyor.begin());
    // The exchange gives the old value, so the first item of a run gets true and the later ones
    // false.
    co_await item->CollectItem(!std::exchange(collected, true));
    UpdateConveyor();
  }

  GameController::instance->AnalyticsMatchingSpaceAvaliable(collected);
  IsProcessing = false;
  CancelCheckLose();
  m_EndOfMoveCheck = StartRoutine(CheckWinLose());
}

// ---- The end of a move

void QueueCoffeeController::CancelCheckLose() { m_EndOfMoveCheck.Stop(); }

void QueueCoffeeController::RestartCheckLose() {
  if (IsProcessing || GameController::instance->IsPlayingBooster() || GameController::instance->IsGameOver) return;
  CancelCheckLose();
  m_EndOfMoveCheck = StartRoutine(CheckWinLose());
}

Routine QueueCoffeeController::CheckWinLose() {
  GameController& game = *GameController::instance;
  if (allItemInConveyor.empty()) {
    // An empty belt means an empty backlog too, as matching refills after each item. The win runs
    // on the game controller, so stopping the end-of-move check does not stop it.
    game.StartRoutine(game.Win(false));
    co_return;
  }
  co_await Seconds(kQuietTime);
  co_await Until([&] { return !game.IsPause && !game.IsSpendingKeys(); });
  CheckLose();
}

void QueueCoffeeController::CheckLose() {
  GameController& game = *GameController::instance;
  if (game.IsGameOver) return;
  float delay = 0;
  bool forceGameOver = false;
  // The full-bar test is reached only when this one finds space. The booster recommendation
  // replaces the warning in this first case alone.
  if (!game.Board().IsSpaceAvailableFor2Packs(delay)) {
    if (RemoteManager::ShowBoosterRecommendation()) return game.ShowBoosterRecommendation();
    game.LoseWarning(FailureType::OutOfSpace, delay, false);
  } else if (game.Board().CheckFullListPack(forceGameOver)) {
    game.LoseWarning(FailureType::OutOfSpace, 0, forceGameOver);
  }
}

}  // namespace velmora
