#pragma once

#include <array>

#include "config/items/in_game_item.h"

namespace velmora {

struct TableDeclaration;

inline constexpr int kPartsPerMap = 5;

/// A row of the table "meta_build_data": the bricks of a map's parts, and its reward.
struct RemoteMapData : RemoteEconomyData {
  int mapID = 0;
  std::string localizeKey;
  int part1 = 0, part2 = 0, part3 = 0, part4 = 0, part5 = 0;

  std::array<int, kPartsPerMap> Parts() const { return {part1, part2, part3, part4, part5}; }

  STORED_FIELDS_AFTER(RemoteEconomyData, mapID, localizeKey, part1, part2, part3, part4, part5)
  FIELD_LIMITS_AFTER(RemoteEconomyData, {"mapID", Limits::Count()}, {"part1", Limits::Count()},
                     {"part2", Limits::Count()}, {"part3", Limits::Count()}, {"part4", Limits::Count()},
                     {"part5", Limits::Count()})
};

struct MapItemData {
  /// The bricks that finish the part. Each costs one token.
  int maxProgress = 0;
};

/// One of the maps that the player builds. Its looks are the template "Maps/" + name.
struct MapData {
  std::string name;
  std::string localizeKey;
  /// In the order that they are built.
  std::array<MapItemData, kPartsPerMap> mapItemData;
  InGameItemData mapRewardData;

  /// Takes the sizes and the reward's items; names stay.
  void UpdateFromRemoteData(const RemoteMapData& row);
};

/// The maps in order. The last is a placeholder, to be looked at and never built.
class MapListData {
 public:
  MapListData();
  /// The registry's list.
  static const MapListData& Get();

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  /// Applies a table to the shipped maps: a row for each map to keep, then one for the placeholder. A table that would
  /// leave nothing to build, or a part that cannot be built, is logged and changes nothing.
  void UpdateFromJson(std::string_view json);

  int LastBuildable() const { return Placeholder() - 1; }
  int Placeholder() const { return int(mapDatas.size()) - 1; }

  std::vector<MapData> mapDatas;

 private:
  std::vector<MapData> m_Shipped;
};

}  // namespace velmora
