// How the order of a level's cups comes about. Level designs depend on every step of it.
#include "config/registry/live_events.h"
#include "core/collection_extension.h"
#include "engine/base/random.h"
#include "levels/level.h"
#include "obstacles/express/express_delivery_pack.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/controller/queue_puzzle_coffee_controller.h"
#include "puzzle/cup/belt.h"
#include "puzzle/cup/cup_coffee.h"
#include "puzzle/cup/cup_order.h"
#include "puzzle/cup/ed_cup.h"
#include "puzzle/cup/queue_coffee_controller.h"
#include "puzzle/items/item_collection.h"

namespace velmora {
namespace {

using CollectionExtension::RandomList;
using Order = Handles<ConveyorItem>;

constexpr std::string_view kCoin = "Coin";
constexpr int kDefaultCoins = 15;

// How far along the queue an item lies, in percent.
int getIndexItemAppear(std::string_view item) { return item == kCoin ? 100 : Random::Range(40, 60); }

// Used where the level gives an amount of 0.
int migreateDataAmount(std::string_view item) { return item == kCoin ? kDefaultCoins : 1; }

}  // namespace

void QueueCoffeeController::Build(Node& root, QueuePuzzleCoffeeController& puzzle) {
  queuePuzzleCoffeeController = puzzle;
  queueMain = root.Child("QueueMain");
  queueTemp = root.Child("QueueTemp").Hidden();
}

int QueueCoffeeController::Setup(Level& level) {
  Order order = MakeCups(level);
  level.m_CoffeeCupColors.clear();
  // Taken from the finished order, before anything but cups joins it, so the level's list matches
  // the sequence in which the cups come.
  for (const auto& cup : order) level.m_CoffeeCupColors.push_back(cup->GetColor());
  SetupExpressDelivery(level, order);
  // Counted before the collectibles and tokens go in, so the total covers cups alone. CollectCup
  // later counts down from it.
  totalCupCoffee = static_cast<int>(order.size());

  // Each insertion lengthens the order, so the next item's percentage is taken of a longer queue.
  // Changing the sequence of these steps shifts positions.
  for (const ItemCollectionData& data : level.ItemCollectionDatas) InsertCollectibles(order, data);
  InsertEventTokens(order);
  allItemInCoffeeMachine.assign(order.begin(), order.end());
  return totalCupCoffee;
}

Order QueueCoffeeController::MakeCups(const Level& level) {
  Order order;
  if (level.m_GroupLayers.empty() && level.noRandomQueue) {
    // The exchange leaves m_Colors empty, so the list has to be filled again before another Setup
    // can use it.
    for (const ElementColor color : std::exchange(m_Colors, {})) order.emplace_back(MakeCup(color));
  }
  const int seed = m_SeedDebug >= 1 ? m_SeedDebug : level.seed_Id;
  // Every group is shuffled on its own with the same seed, and the results are strung together.
  // Cups therefore never cross from one group into another.
  for (const GroupLayer& group : level.m_GroupLayers)
    std::ranges::move(MakeGroup(group, !level.noRandomQueue, seed), std::back_inserter(order));
  return order;
}

Order QueueCoffeeController::MakeGroup(const GroupLayer& group, bool shuffle, int seed) {
  Order cups;
  int firstLayerCups = 0;
  for (const auto& layer : group.layers) {
    for (const auto& pack : layer->PacksCoffee) {
      for (const ElementColor color : pack->FreeColors()) cups.emplace_back(MakeCup(color));
    }
    // The first layer is recognised by its address, which works because the loop takes references;
    // a copy would never match. The count marks where BlendLayers splits the cups.
    if (&layer == &group.layers.front()) firstLayerCups = static_cast<int>(cups.size());
  }
  if (!shuffle) return cups;
  // With 12 cups in the first layer, 18 below and a ratio of 3, 12 / 3 = 4 cups of the first layer
  // lead, and its other 8 mix with the 18 behind them.
  return group.layers.size() < 2 ? RandomList(cups, seed)
                                 : BlendLayers(cups, firstLayerCups, group.ratioBlendLayer, seed);
}

ConveyorItem& QueueCoffeeController::MakeItem(std::string_view name) {
  // New items hang under the hidden backlog parent at the machine's entry, and stay there until
  // the belt gives them a point and its own parent.
  return *Templates::Make(name, queueTemp).At(belt::Point(geometry::kOffBeltIndex)).Get<ConveyorItem>();
}

CupCoffee& QueueCoffeeController::MakeCup(ElementColor color) {
  // The cast is unchecked, so the template of this name has to carry a CupCoffee as its conveyor
  // item.
  auto& cup = static_cast<CupCoffee&>(MakeItem(CupCoffee::NAME));
  cup.Setup(*this, color);
  return cup;
}

void QueueCoffeeController::SetupExpressDelivery(const Level& level, const Order& order) {
  const auto pack = level.node.FindInChildren<ExpressDeliveryPack>(Inactive::Include);
  if (!pack) return;
  GameController::instance->SetupExpressDeliveryPopup(pack->CountDownTime());
  for (const auto& item : order) {
    if (item->GetColor() == ElementColor::ED) pack->Cups.push_back(item.As<CupCoffee>());
  }
  // The loop above follows the queue, so the pack's front cup is the express cup that comes first.
  if (!pack->Cups.empty()) EDCup::Of(pack->Cups.front()->node)->IsFirstEDCup = true;
}

void QueueCoffeeController::InsertCollectibles(Order& order, const ItemCollectionData& data) {
  const std::string name = "ItemCollection/" + data.item;
  if (!Templates::Has(name)) return Log::Warning("The belt cannot carry \"{}\"", data.item);
  const auto length = static_cast<int>(order.size());
  // With 50 items, 45 percent gives position 22, and a coin's 100 percent gives the end. The lower
  // limit of 1 keeps the front place for a cup; the outer minimum brings the position back to 0
  // when the order is empty.
  const int position = std::min(std::max(getIndexItemAppear(data.item) * length / 100, 1), length);
  const int amount = data.amount == 0 ? migreateDataAmount(data.item) : data.amount;
  // All copies go in at the same position, so they lie side by side on the belt.
  for (int i = 0; i < amount; ++i) order.emplace(order.begin() + position, MakeItem(name));
}

// The live events' tokens, each event's spread evenly along the queue.
void QueueCoffeeController::InsertEventTokens(Order& order) {
  for (const LiveEvent& event : LiveEvents::All()) {
    const std::optional<BeltTokens> tokens = event.beltTokens ? event.beltTokens() : std::nullopt;
    if (!tokens) continue;
    const int count = Random::Range(4, 6);
    // Four tokens give a step of 20 percent. In a queue of 50 they go in at 10, 20, 31 and 42,
    // since the length grows by one with each.
    const int step = 100 / (count + 1);
    for (int k = 1; k <= count; ++k) {
      const auto length = static_cast<int>(order.size());
      // The upper bound is at least 1 because clamp needs its bounds in order. For an empty queue
      // this gives 1, which the minimum at the insertion lowers to 0.
      const int position = std::clamp(k * step * length / 100, 1, std::max(length, 1));
      auto& token = static_cast<ItemTokenEvent&>(MakeItem(tokens->item));
      if (!tokens->picture.empty()) token.SetTokenPicture(tokens->picture);
      order.emplace(order.begin() + std::min(position, length), token);
    }
  }
}

}  // namespace velmora
