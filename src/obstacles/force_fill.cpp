#include "obstacles/force_fill.h"

#include "puzzle/controller/game_controller.h"
#include "puzzle/cup/cup_coffee.h"
#include "puzzle/cup/queue_coffee_controller.h"
#include "puzzle/tray/pack_coffee.h"

namespace velmora {
namespace {

constexpr float kCupInterval = 0.1f;

}  // namespace

Routine CoForceFill(Handle<PackCoffee> pack) {
  QueueCoffeeController& queue = GameController::instance->Queue();
  // Each cup is looked up when its turn comes, because matching may be taking cups at the same time.
  while (pack && !pack->slots.empty()) {
    const Handles<CupCoffee> cups = queue.GetCupsByColors(pack->FreeColors());
    if (cups.empty()) break;
    CupCoffee& cup = *cups.front();
    const auto place = std::ranges::find(pack->slots, cup.GetColor(), [](const auto& each) { return each->color; });
    cup.IsClearByBooster = true;
    cup.ForceCollectItem(**place);
    pack->slots.erase(place);
    co_await Seconds(kCupInterval);
    queue.UpdateConveyor();
  }
}

}  // namespace velmora
