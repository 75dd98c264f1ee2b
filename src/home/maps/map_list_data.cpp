/*
 * Holds the list of maps, first from the shipped data file and then, if a table arrives, from that
 * table laid over the shipped maps. m_Shipped is kept unchanged as the base, so a second table
 * does not build on the first. UpdateFromJson fills a separate list and swaps it in at the end, so
 * a refused table leaves mapDatas as it was.
 */
#include "home/maps/map_list_data.h"
#include "config/registry/checked_table.h"

#include <set>

#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"

namespace velmora {
namespace {

// Keeps a map's total, in percent, well inside an int.
constexpr int kLargestPart = 1'000'000;

// Of rows with the same mapID the first wins and the order is kept: 1, 2, 1 becomes 1, 2.
std::vector<RemoteMapData> FirstRowOfEachMap(const std::vector<RemoteMapData>& rows) {
  std::vector<RemoteMapData> firsts;
  std::set<int> seen;
  for (const RemoteMapData& row : rows) {
    if (seen.insert(row.mapID).second) firsts.push_back(row);
  }
  return firsts;
}

bool CanBeBuilt(const RemoteMapData& row) {
  return std::ranges::all_of(row.Parts(), [](int bricks) { return bricks >= 1 && bricks <= kLargestPart; });
}

}  // namespace

void MapData::UpdateFromRemoteData(const RemoteMapData& row) {
  std::ranges::transform(row.Parts(), mapItemData.begin(), [](int bricks) { return MapItemData{bricks}; });
  mapRewardData.inGameItemList = row.ToInGameItemList();
}

MapListData::MapListData() {
  for (const auto& row : ReadDataFile<std::vector<RemoteMapData>>("economy/meta_build_data.json")) {
    m_Shipped.push_back({.name = row.Name, .localizeKey = row.localizeKey, .mapRewardData = {row.Name, {}}});
    m_Shipped.back().UpdateFromRemoteData(row);
  }
  mapDatas = m_Shipped;
}

const MapListData& MapListData::Get() { return *SOManager::instance->m_MapListData; }

TableDeclaration MapListData::Declaration() { return DeclareRows<RemoteMapData>(100); }

void MapListData::UpdateFromJson(std::string_view json) {
  const auto rows = FirstRowOfEachMap(ParseJson<std::vector<RemoteMapData>>(json));
  if (rows.empty()) return;
  if (rows.size() == 1) return Log::Error("meta_build_data is ignored: it needs a map and the placeholder");

  // One place is held back for the placeholder. With 7 shipped maps, 4 rows leave 3 to build, and
  // 9 rows leave 6.
  const size_t buildable = std::min(rows.size(), m_Shipped.size()) - 1;
  std::vector<MapData> maps;
  for (size_t i = 0; i < buildable; ++i) {
    if (!CanBeBuilt(rows[i])) {
      return Log::Error("meta_build_data is ignored: each part of map {} needs 1 to {} bricks", rows[i].mapID,
                        kLargestPart);
    }
    maps.emplace_back(m_Shipped[i]).UpdateFromRemoteData(rows[i]);
  }
  // The last row is the placeholder's even when rows before it were left out; it is never built,
  // so its sizes are not checked.
  maps.emplace_back(m_Shipped.back()).UpdateFromRemoteData(rows.back());
  mapDatas = std::move(maps);
}

}  // namespace velmora
