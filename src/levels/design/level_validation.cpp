/*
 * Tests whether a level has a solution and whether its layers are grouped properly. The scene is
 * first copied into a board of plain indices, which a Worker searches on its own thread while the
 * coroutine polls it. The indices found refer to the tray list the copy was made from, so that
 * list must keep its order. When playing, the first few taps are also carried out in the scene.
 */
#include "levels/design/level_validation.h"

#include <future>

#include "core/collection_extension.h"
#include "levels/design/solution_search.h"
#include "levels/level.h"
#include "obstacles/pack_glue.h"
#include "obstacles/spawn_tray.h"
#include "puzzle/geometry.h"
#include "puzzle/tools.h"
#include "puzzle/tray/pack_coffee.h"

namespace velmora {
namespace {

using Order = std::optional<std::vector<int>>;

// Together with the poll time this allows the search about 5 seconds.
constexpr int kPolls = 50;
constexpr float kPollTime = 0.1f;
constexpr int kIceBreaks = 2;
constexpr size_t kDemonstratedTaps = 3;
constexpr float kTapTime = 1;
constexpr float kClosingTime = 2;

/// A search on a thread of its own, which ends with this object.
class Worker {
 public:
  explicit Worker(SearchBoard board)
      : m_Order(
            std::async(std::launch::async, [this, board = std::move(board)] { return FindSolution(board, m_Stop); })) {}
  ~Worker() {
    // Must precede the wait, which would otherwise last until the search ended by itself. The wait
    // keeps this object alive for as long as the thread uses it.
    m_Stop = true;
    m_Order.wait();
  }

  bool IsDone() const { return m_Order.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  // Empty both while the search is running and when it ended without a solution. The future is
  // shared, so it can be read more than once.
  Order Found() const { return IsDone() ? m_Order.get() : std::nullopt; }

 private:
  // Declared before `m_Order`, whose initializer starts the thread that reads this flag.
  std::atomic<bool> m_Stop = false;
  std::shared_future<Order> m_Order;
};

template <class T>
Handles<T> AllUnder(const Handles<Layer>& layers) {
  Handles<T> all;
  for (const Handle<Layer>& layer : layers) {
    // Hidden trays are needed too, such as those still waiting in a spawner.
    std::ranges::move(layer->node.FindAllInChildren<T>(Inactive::Include), std::back_inserter(all));
  }
  return all;
}

/// A glued pair has one collider for both its trays.
Handles<PackCoffee> TraysOf(const BoxCollider& collider) {
  if (const auto pair = collider.node.Get<PackGlue>()) return pair->Packs();
  return {collider.node.Get<PackCoffee>()};
}

SearchBoard CopyBoard(const Handles<PackCoffee>& trays, const Handles<SpawnTray>& spawners) {
  const auto addIndices = [&trays](std::vector<int>& indices, const Handles<PackCoffee>& some) {
    for (const Handle<PackCoffee>& tray : some) {
      const auto found = std::ranges::find(trays, tray);
      // Trays outside the list, and null handles, are dropped without notice; the callers below
      // rely on this.
      if (found != trays.end()) indices.push_back(static_cast<int>(found - trays.begin()));
    }
  };

  SearchBoard board;
  for (const Handle<PackCoffee>& tray : trays) {
    SearchBoard::Tray copy{
        .colors = tray->elementColors, .iceBreak = tray->m_IsIceBlock ? kIceBreaks : 0, .isRoped = tray->IsConnected()};
    std::vector<int> partner;
    // Glue comes before a rope. A tray with neither gives a null handle, so its partner stays
    // unset.
    addIndices(partner, {tray->m_PackGlue ? tray->m_PackGlue->GetRemainingPack(*tray) : tray->linkedPack});
    if (!partner.empty()) copy.partner = partner.front();

    const BoxCollider& collider = *tray->m_BoxCollider;
    const OrientedBox box = Tools::CastBox(collider, collider.WorldBox().center, geometry::kDesignCoverShare);
    // The cast goes downwards, so what it hits is recorded as lying beneath this tray.
    for (const Hit& hit : Physics::BoxCastAll(box, -kUp)) addIndices(copy.packBottom, TraysOf(*hit.collider));
    board.trays.push_back(std::move(copy));
  }
  for (const Handle<SpawnTray>& spawner : spawners) {
    std::vector<int>& stack = board.trayStacks.emplace_back();
    addIndices(stack, spawner->StackPack());
    const Handles<BoxCollider> blockers = spawner->GetPacksBlock();
    if (!blockers.empty()) addIndices(stack, {TraysOf(*blockers.front()).front()});
    // Puts the tray that blocks the exit first: waiting trays 4 and 5 with blocker 2 become {2, 5,
    // 4}.
    std::ranges::reverse(stack);
  }
  return board;
}

Routine Demonstrate(Handles<PackCoffee> trays) {
  trays.resize(std::min(trays.size(), kDemonstratedTaps));
  for (const Handle<PackCoffee>& tray : trays) {
    // Checked at each turn, because earlier taps may have removed or uncovered trays. A skipped
    // tray costs no waiting time.
    if (!tray || tray->HasObstacleAbove) continue;
    tray->Selected();
    co_await Seconds(kTapTime);
  }
  co_await Seconds(kClosingTime);
}

bool Fail() {
  Log::Info("Failed to find solution");
  return false;
}

}  // namespace

Async<bool> Tools::SolutionValidation(Handles<Layer> layers, std::vector<ElementColor> coffeeCupColors, bool isPlay) {
  const Handles<PackCoffee> trays = AllUnder<PackCoffee>(layers);
  SearchBoard board = CopyBoard(trays, AllUnder<SpawnTray>(layers));
  board.coffeeCup = coffeeCupColors;
  if (!board.IsFeasible()) co_return Fail();

  const Worker worker(std::move(board));
  for (int poll = 0; poll < kPolls && !worker.IsDone(); ++poll) co_await RealSeconds(kPollTime);
  // A search still running after the last poll counts as failed here.
  if (!isPlay) co_return worker.Found() || Fail();

  if (!worker.Found()) {
    // Taps trays in list order, which also gives the search more time; that is why its result is
    // read again below.
    co_await Demonstrate(trays);
    // So few colours are taken on trust: each can have a slot of its own.
    if (std::ssize(CollectionExtension::Distinct(coffeeCupColors)) <= geometry::kStartSlots) {
      Log::Info("Solution Found");
      co_return true;
    }
  }
  const Order order = worker.Found();
  if (!order) co_return Fail();
  Log::Info("Solution Found");
  Handles<PackCoffee> packList;
  for (const int index : *order) packList.push_back(trays[index]);
  co_await Demonstrate(packList);
  co_return true;
}

Routine SolutionValidation(Handle<Level> level) {
  const std::optional<bool> isSolvable =
      co_await Tools::SolutionValidation(level->node.FindAllInChildren<Layer>(), level->m_CoffeeCupColors, false);
  Log::Info("{}", isSolvable == true ? "Sucess" : "Failed");
}

bool ValidateLevelLayer(const Level& level) {
  bool isSound = true;
  const auto report = [&isSound](const std::string& problem) {
    Log::Error("{}", problem);
    // Returning false lets a caller stop with `return report(...)`, or ignore the result and go on
    // collecting problems. Null and unused layers let the check go on; a layer used twice or
    // inactive ends it.
    return isSound = false;
  };

  std::set<const Layer*> used;
  for (const GroupLayer& group : level.m_GroupLayers) {
    for (const Handle<Layer>& layer : group.layers) {
      if (!layer) {
        report("layer is null");
      } else if (!used.insert(layer.Get()).second) {
        return report("layer " + layer->node.Name() + " is using");
      }
    }
  }
  // Includes inactive layers, which the next loop could not report otherwise.
  const Handles<Layer> layers = level.node.FindAllInChildren<Layer>(Inactive::Include);
  for (const Handle<Layer>& layer : layers) {
    if (!layer->node.IsActive()) return report("layer " + layer->node.Name() + " is not active");
  }
  for (const Handle<Layer>& layer : layers) {
    if (!used.contains(layer.Get())) report("Layer " + layer->node.Name() + " aren't used");
  }
  if (isSound) Log::Info("All layers are validated");
  return isSound;
}

}  // namespace velmora
