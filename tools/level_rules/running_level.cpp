/*
 * Turns the live scene into a plain puzzle. Trays are gathered from the bar, then the spawners,
 * then the rest of the board, and the order of gathering gives each the index that `packs` and
 * `puzzle.trays` share. Bonds can be turned into indexes only once all trays are in. Covers come
 * last, as they depend on the trays, their bonds and the slot count.
 */
#include "level_rules/running_level.h"

#include "obstacles/ice_block.h"
#include "obstacles/keys/lock_element.h"
#include "obstacles/pack_glue.h"
#include "obstacles/spawn_tray.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/cup/cup_coffee.h"
#include "puzzle/cup/queue_coffee_controller.h"
#include "puzzle/list_coffee_pack_controller.h"
#include "puzzle/tray/pack_coffee.h"

namespace velmora::rules {
namespace {

Footprint FootprintOf(const BoxCollider& collider) {
  const OrientedBox box = collider.WorldBox();
  return Footprint::Of(box.center, box.rotation, Vec2(box.halfSize.x, box.halfSize.z) * 2.f);
}

Tray TrayOf(const PackCoffee& pack) {
  Tray tray{.footprint = FootprintOf(*pack.m_BoxCollider),
            .shade = FootprintOf(pack.m_PackGlue ? *pack.m_PackGlue->Box() : *pack.m_BoxCollider),
            .height = pack.node.Position().y,
            .ice = pack.m_IceBlock ? std::max(pack.m_IceBlock->Count(), 0) : 0,
            .locks = pack.m_LockObj ? pack.m_LockObj->lockCount : 0,
            .hasKey = pack.m_IsKey,
            .keyLockType = pack.GetKeyLockType()};
  // A colour listed twice counts as two free places.
  for (const ElementColor color : pack.FreeColors()) ++tray.places[color];
  return tray;
}

// Measures the tray where it will come out instead of where it is now: the exit gives place,
// rotation and height, and the number of places gives the length, scaled with the spawner.
Tray WaitingTrayOf(const PackCoffee& pack, const SpawnTray& spawner) {
  const Node& exit = spawner.BoxCheckOverlap().node;
  const Vec2 size(geometry::kTrayWidth, geometry::TrayLength(pack.countSlot));
  Tray tray = TrayOf(pack);
  tray.footprint = tray.shade = Footprint::Of(exit.Position(), exit.Rotation(), size * spawner.node.WorldScale().x);
  tray.height = exit.Position().y;
  tray.waiting = true;
  return tray;
}

}  // namespace

RunningLevel RunningLevel::Read(const GameController& game) {
  RunningLevel level;
  Puzzle& puzzle = level.puzzle;
  const auto add = [&](const Handle<PackCoffee>& pack, const Tray& tray) {
    level.packs.push_back(pack);
    puzzle.trays.push_back(tray);
  };
  const auto indexOf = [&](const Handle<PackCoffee>& pack) {
    const auto found = std::ranges::find(level.packs, pack);
    return found == level.packs.end() ? -1 : static_cast<int>(found - level.packs.begin());
  };

  const ListCoffeePackController& board = game.Board();
  for (const auto& slotted : board.PacksInUse()) {
    // Taken before `add`, so the size is the index that the tray is about to get.
    puzzle.bar.push_back(static_cast<int>(puzzle.trays.size()));
    add(slotted.As<PackCoffee>(), TrayOf(*slotted.As<PackCoffee>()));
  }
  for (const Handle<SpawnTray>& spawner : board.ListSpawn) {
    for (const Handle<PackCoffee>& pack : spawner->StackPack()) add(pack, WaitingTrayOf(*pack, *spawner));
  }
  for (const Handle<PackCoffee>& pack : board.AllPack()) {
    // Trays already read keep their first index, and a waiting tray is not read a second time as a
    // plain one.
    if (indexOf(pack) < 0) add(pack, TrayOf(*pack));
  }
  for (int index = 0; const Handle<PackCoffee>& pack : level.packs) {
    // Glue goes before a rope when a tray has both. A partner that is not among the packs gives -1
    // and makes no bond. Join writes both sides, so meeting the pair again from its other tray
    // repeats the same result.
    const int partner = indexOf(pack->m_PackGlue ? pack->m_PackGlue->GetRemainingPack(*pack) : pack->linkedPack);
    if (partner >= 0) puzzle.Join(index, partner, pack->m_PackGlue ? Bond::Glue : Bond::Rope);
    ++index;
  }

  puzzle.slots = static_cast<int>(board.PackSlots().size());
  for (const auto& [type, keys] : game.StoredKeys()) {
    // A key type beyond the array makes `at` throw.
    puzzle.storedKeys.at(static_cast<size_t>(type)) = static_cast<int>(keys.size());
  }
  for (const Handle<ConveyorItem>& item : game.Queue().GetListCurrentConveyorItems()) {
    // The queue may carry items other than cups; those are passed over.
    if (item.As<CupCoffee>()) puzzle.cups.push_back(item->GetColor());
  }
  puzzle.FindCovers();
  return level;
}

}  // namespace velmora::rules
