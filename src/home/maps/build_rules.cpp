/*
 * Keeps the saved position, made of map, part and bricks, within what the map tables hold, and
 * moves it on as bricks are laid. `ClampedPosition` works out the valid position without storing
 * it; `EnoughTokenForBuild` just reads the result, while `ClampMapData` writes it back. Laying
 * bricks changes the record in memory, and `KeepBricksLaid` has to follow to save it.
 */
#include "home/maps/build_rules.h"

#include "core/user.h"
#include "home/maps/map_list_data.h"

namespace velmora {
namespace {

struct Position {
  int map, item, progress;

  int MaxProgress() const { return MapListData::Get().mapDatas[map].mapItemData[item].maxProgress; }
};

Position ClampMapIndex(Position position) {
  const MapListData& list = MapListData::Get();
  const int last = list.LastBuildable();
  if (position.map <= last) return position;
  return {last, kPartsPerMap - 1, list.mapDatas[last].mapItemData.back().maxProgress};
}

Position ClampMapItemIndex(Position position) {
  position = ClampMapIndex(position);
  // A part index past the end becomes the first part of the next map; past the last buildable map,
  // that turns into the final position.
  return position.item < kPartsPerMap ? position : ClampMapIndex({position.map + 1, 0, position.progress});
}

// The indexes are clamped before `MaxProgress` looks them up. A part of 10 with 10 bricks becomes
// the next part with 0. The final position carries over and is clamped back to itself, so repeated
// calls settle.
Position ClampedPosition() {
  const UserData& record = *User::data;
  const Position position = ClampMapItemIndex({std::max(record.current_map, 0), std::max(record.current_map_item, 0),
                                               std::max(record.current_map_item_progress, 0)});
  return position.progress < position.MaxProgress() ? position
                                                    : ClampMapItemIndex({position.map, position.item + 1, 0});
}

bool MarkOnce(bool& shown) {
  if (std::exchange(shown, true)) return false;
  User::Save();
  return true;
}

}  // namespace

bool EnoughTokenForBuild() {
  // A new player, or one with another table, may win a level before the home scene has clamped the record.
  const Position position = ClampedPosition();
  const int missing = position.MaxProgress() - position.progress;
  // At the final position nothing is missing, and without the first test zero tokens would count
  // as enough.
  return missing > 0 && User::data->token >= missing;
}

void IncreaseMapProgressDataByOne(int tokenAmount) {
  if (tokenAmount <= 0) return;
  ++User::data->current_map_item_progress;
  ClampMapData();
}

void ClampMapData() {
  const Position position = ClampedPosition();
  User::data->current_map = position.map;
  User::data->current_map_item = position.item;
  User::data->current_map_item_progress = position.progress;
}

void LayBrickFromToken(int tokenAmount) {
  IncreaseMapProgressDataByOne(tokenAmount);
  --User::data->token;
}

void MoveOnToNextMap() {
  UserData& record = *User::data;
  if (const int next = record.current_map + 1; next >= 0 && next <= MapListData::Get().LastBuildable()) {
    record.current_map = next;
  }
  record.current_map_item = 0;
  record.current_map_item_progress = 0;
}

void KeepBricksLaid() { User::Save(); }

bool MarkBuildTutorialShown() { return MarkOnce(User::data->build_feature_first_appear); }

bool MarkFirstBuildCompleteShown() { return MarkOnce(User::data->complete_first_build); }

}  // namespace velmora
