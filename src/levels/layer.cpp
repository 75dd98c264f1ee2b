/*
 * Gathers a layer's trays and spawners, sets them up against the board, and gives trays their
 * colours for designers.
 */
#include "levels/layer.h"

#include "core/collection_extension.h"
#include "obstacles/spawn_tray.h"
#include "puzzle/list_coffee_pack_controller.h"
#include "puzzle/tray/pack_coffee.h"

namespace velmora {

void Layer::Setup(ListCoffeePackController& board) {
  PacksCoffee = node.FindAllInChildren<PackCoffee>();
  spawnTrays = node.FindAllInChildren<SpawnTray>();
  for (const Handle<SpawnTray>& spawner : spawnTrays) {
    board.ListSpawn.push_back(spawner);
    spawner->Setup();
  }
  for (const Handle<PackCoffee>& tray : PacksCoffee) tray->Setup(board);
}

void Layer::CheckPackBlockSpawnMachine() {
  for (const Handle<SpawnTray>& spawner : spawnTrays) {
    if (!spawner) continue;
    // The exit must be checked before the queue is asked for a tray.
    spawner->CheckPackBlock();
    spawner->SpawnPackInQueue();
  }
}

void Layer::SetColorForPackCoffee(ElementColor color, PackCoffee& tray) const {
  if (!tray.IsMultiColorInPack()) return tray.SetColorFromEditor(color);
  if (dataLayers.size() < 2) Log::Warning("Halfhalf one color");
  // With fewer than two chosen colours there is nothing to pick from, so both halves get `color`.
  const ElementColor other =
      dataLayers.size() < 2 ? color : CollectionExtension::RandomValueExceptValue(dataLayers, color);
  tray.SetColorFromEditor(std::vector{color, other});
}

void Layer::ResetupColor() {
  // Searches the children afresh, so it works without Setup having filled `PacksCoffee`.
  for (const Handle<PackCoffee>& tray : node.FindAllInChildren<PackCoffee>()) tray->SetColorFromEditor();
}

}  // namespace velmora
