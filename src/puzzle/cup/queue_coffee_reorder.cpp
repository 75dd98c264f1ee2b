// What the boosters and revives do to the order of the waiting items.
#include "core/audio_manager.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/cup/belt.h"
#include "puzzle/cup/cup_coffee.h"
#include "puzzle/cup/ed_cup.h"
#include "puzzle/cup/queue_coffee_controller.h"
#include "puzzle/list_coffee_pack_controller.h"

namespace velmora {
namespace {

constexpr float kShrinkTime = 0.1f;
// Longer than the shrinking by 0.05 seconds, so the items have vanished before they change places.
constexpr float kHiddenTime = 0.15f;
constexpr float kRegrowTime = 0.25f;

constexpr float kJumpBackTime = 0.5f;
constexpr float kJumpBackInterval = 0.01f;
constexpr float kMakeRoomTime = 0.2f;
constexpr float kSettleTime = 0.1f;

// The cups among `items` that have a wanted colour, in their order. Each uses its entry up.
template <class Items>
Handles<ConveyorItem> Pick(const Items& items, std::vector<ElementColor>& wanted) {
  // With red, red and blue wanted and red, blue, red, red waiting, the first three cups are
  // picked. A colour that finds no cup stays in `wanted`.
  Handles<ConveyorItem> picked;
  for (const auto& cup : CupsAmong(items)) {
    if (TakeColor(wanted, cup->GetColor())) picked.emplace_back(cup);
  }
  return picked;
}

// Cups of one colour together, the colours in the order in which they first come; collectibles last.
void GroupByColor(Handles<ConveyorItem>& items) {
  std::vector<ElementColor> met;
  for (const auto& cup : CupsAmong(items)) met.push_back(cup->GetColor());
  // The key is the first place of the item's colour in `met`, so repeated entries do no harm. Red,
  // blue, red gets the keys 0, 1, 0 and becomes red, red, blue; the stable sort keeps equal items
  // in their order.
  std::ranges::stable_sort(items, {}, [&](const Handle<ConveyorItem>& item) {
    return item.As<CupCoffee>() ? std::ranges::find(met, item->GetColor()) : met.end();
  });
}

}  // namespace

void QueueCoffeeController::SortQueue(Callback callback) { StartRoutine(coSortQueue(std::move(callback))); }

Routine QueueCoffeeController::coSortQueue(Callback callback) {
  GameController& game = *GameController::instance;
  // Matching erases from the same belt that the sort rearranges, so the sort waits until it has
  // ended.
  co_await Until([&] { return !IsProcessing && game.m_TotalCupIsMoving <= 0; });
  AudioManager::PlaySfx("BoosterComplete");
  BringNeededCupsForward();

  for (const auto& item : allItemInConveyor) item->SetScale(kZero, kShrinkTime);
  co_await Seconds(kHiddenTime);
  // A time of 0 puts the items at their new points while they are shrunk to nothing, so no slide
  // shows. It also brings cups from the backlog under the belt's parent.
  PlaceAll(0);
  for (const auto& item : allItemInConveyor) item->SetScale(kOne, kRegrowTime, Ease::OutBack);
  co_await Seconds(kRegrowTime);

  CheckQueueToListPack();
  game.EndBooster(BoosterType::Sort);
  if (callback) callback();
}

void QueueCoffeeController::BringNeededCupsForward() {
  std::vector<ElementColor> needed = GameController::instance->Board().GetCurrentColors();
  Handles<ConveyorItem> picked = Pick(GetListCurrentConveyorItems(), needed);
  // Each picked cup must leave its old place before it goes in at the front, or it would stand in
  // the order twice. Cups from the backlog lengthen the belt: 36 items and 4 such cups make 40,
  // and Refill adds nothing until fewer than 36 remain.
  for (const auto& cup : picked) RemoveCup(*cup);
  GroupByColor(picked);
  GroupByColor(allItemInConveyor);
  allItemInConveyor.insert(allItemInConveyor.begin(), picked.begin(), picked.end());
}

void QueueCoffeeController::SortEDToTop() {
  // An empty handle is tested before it is dereferenced and counts as no express cup. The order
  // within both parts stays as it was.
  std::ranges::stable_partition(allItemInCoffeeMachine, [](const auto& item) { return item && ExpressPart(*item); });
}

Handles<CupCoffee> QueueCoffeeController::GetCupsByColors(std::vector<ElementColor> colors) {
  const Handles<ConveyorItem> picked = Pick(GetListCurrentConveyorItems(), colors);
  // Picked cups that wait in the backlog move to its front, but nothing is taken out of the order
  // here. The belt stays untouched.
  std::ranges::stable_partition(allItemInCoffeeMachine,
                                [&](const auto& item) { return std::ranges::count(picked, item) > 0; });
  return CupsAmong(picked);
}

Routine QueueCoffeeController::UndoQueue(Handles<ConveyorItem> items) {
  const Handles<ConveyorItem> waiting = GetListCurrentConveyorItems();
  Handles<CupCoffee> cups = CupsAmong(items);
  std::erase_if(cups, [&](const Handle<CupCoffee>& cup) {
    return std::ranges::count(waiting, cup.Get()) > 0 || cup->IsCupDone() || cup->IsClearByBooster;
  });
  // Each cup is put in at the very front, so the last must go first: A, B, C go in as C, B, A, and
  // the belt then begins with A, B, C.
  std::ranges::reverse(cups);

  for (const auto& cup : cups) {
    allItemInConveyor.emplace(allItemInConveyor.begin(), cup);
    cup->JumpBack(*queueMain, belt::Point(0), kJumpBackTime);
    ChangeCupCount(1);
    co_await Seconds(kJumpBackInterval);
    PlaceAll(kMakeRoomTime);
    for (const auto& item : allItemInConveyor) {
      // Making room moves the others back, which can push an express cup into the machine again;
      // its glow must not go on there.
      if (const auto express = ExpressPart(*item); express && !item->IsOutMachine()) express->StopEffect();
    }
  }
  co_await Seconds(kSettleTime);
}

}  // namespace velmora
