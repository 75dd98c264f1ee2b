#pragma once

#include <optional>

#include "core/prelude.h"
#include "home/maps/map_list_data.h"

namespace velmora {

class MapItem;
struct MapScenery;

/// One map in the home scene: its island, a spot for each part, and what has been built there so far.
class Map : public Component {
 public:
  /// The sky behind the map while it is shown.
  struct Background {
    Color top, bottom;
  };

  /// Without scenery it is the map still to come, and never changes.
  void Build(Node& root, const MapScenery* scenery);

  /// Builds the parts of map `mapIndex` as the saved position has them.
  void InstantiateMap(int mapIndex);
  void Setup(int mapIndex);
  /// One brick on the current part, which hands over to the next when full.
  void IncreaseCurrentItemProgress();

  const Background& BackgroundRenderer() const { return m_BackgroundRenderer; }
  const std::optional<MapData>& mapData() const { return m_MapData; }
  std::string MapName() const { return m_MapData ? m_MapData->name : "No Map Data"; }
  /// Keeps the label showing the name of the map in the player's language, through changes of language: the text of
  /// `localizeKey`, or the map's own name where it has none.
  static void ShowTitle(Label& label, std::string localizeKey, std::string name);
  int TotalBrick() const;
  /// The bricks that the map still needs.
  int NeededProgress() const;
  bool IsMapComplete() const { return NeededProgress() == 0; }
  bool BuildCondition() const;
  Handle<MapItem> CurrentItem() const;
  int GetProgressToPercent() const;

 private:
  bool IsFinished(int mapIndex) const;
  void StartCompleteAnimations();

  const MapScenery* m_Scenery = nullptr;
  Background m_BackgroundRenderer{};
  Handle<Node> m_CompleteParticle;
  Handles<Model> m_PlatformRendererArray;
  Handles<Node> m_ItemSpawnPointList;
  Handles<MapItem> m_ListMapItems;
  Handles<Node> m_ListCompleteModelObjects;
  std::optional<MapData> m_MapData;
  int m_CurrentItemIndex = 0;
};

}  // namespace velmora
