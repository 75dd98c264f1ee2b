#pragma once

#include "core/prelude.h"

namespace velmora {

class Map;

/// Holds the map that the home scene shows. The maps stand on a diagonal, and moving the holder pans from one to the
/// next.
class MapHolderController : public Component {
 public:
  /// How far apart the maps stand, along both x and z.
  static constexpr float kMapSpacing = 15;
  /// The maps are modelled on islands 7 units wide; this is what lets one fill the home view between its columns.
  static constexpr float kMapScale = 1.15f;

  void Build(Node& root);

  /// Builds the map being built, in the middle of the view.
  void Setup();
  /// Makes map `i` at its own place under the holder.
  Handle<Map> GetMap(int i);
  /// After the last brick of a map: the next one is built beside it, and the finished one is kept until the pan ends.
  void CompleteBuildMap();
  /// Makes map `i` the shown one; the one shown before becomes the last map.
  void ShowMap(int i);
  void DestroyLastMap();

  /// Where the holder stands when `map` is in the middle of the view.
  static Vec3 CentreOf(const Map& map);

  int CurrentMapIndex() const;
  /// Everything that can be built is built.
  bool IsMax() const;

  Handle<Map> CurrentMap() const { return m_CurrentMap; }
  Handle<Map> LastMap() const { return m_LastMap; }
  Node& MapHolder() const { return *m_MapHolder; }

 private:
  Handle<Node> m_MapHolder;
  Handle<Map> m_CurrentMap;
  Handle<Map> m_LastMap;
};

}  // namespace velmora
