#pragma once

#include "levels/level_data.h"

namespace velmora {

class ListCoffeePackController;
class PackCoffee;
class SpawnTray;

/// One layer of the board, with its trays, spawners and glued pairs as children.
class Layer final : public Component {
 public:
  void Init(const LayerData& dataLayer) { dataLayer.trans.ApplyTo(node); }
  /// Gathers the trays and spawners and sets them up.
  void Setup(ListCoffeePackController& board);
  /// At the start of play: each spawner learns what stands on its exit, and shows its first tray.
  void CheckPackBlockSpawnMachine();

  // For designers.
  void SetupPackWithColors(std::vector<ElementColor> colors) { dataLayers = std::move(colors); }
  /// A two-colour tray gets another of the layer's colours as its second.
  void SetColorForPackCoffee(ElementColor color, PackCoffee& tray) const;
  void ResetupColor();

  /// As gathered by Setup, those waiting in spawners included.
  Handles<PackCoffee> PacksCoffee;
  Handles<SpawnTray> spawnTrays;
  /// The colours that a designer has chosen for the layer.
  std::vector<ElementColor> dataLayers;
};

/// Layers whose cups the queue deals together, blending the first with the rest by the ratio.
struct GroupLayer {
  Handles<Layer> layers;
  int ratioBlendLayer = 2;
};

}  // namespace velmora
