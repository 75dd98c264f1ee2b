/*
 * Turns the text of a level into a record and refuses one that the game could not build.
 * ParseLevel first trims and checks the raw JSON, where a missing list can still be told from an
 * empty one, then binds it to the record, and Validate walks through that. The first broken rule
 * throws JsonShapeError through Require. LevelToJson goes the other way and validates nothing.
 */
#include "levels/level_json.h"

#include "engine/base/json_binding.h"

namespace velmora {
namespace {

void Require(bool holds, const char* problem) {
  if (!holds) throw JsonShapeError(problem);
}

// Enumerations are read as bare numbers and can hold values that have no name. Both ends count as
// valid, and the test depends on the order of declaration.
template <class Enum>
bool IsBetween(Enum value, Enum first, Enum last) {
  return value >= first && value <= last;
}

// LocalTransformData quietly puts defaults in place of missing parts, so a pose with gaps has to
// be caught here.
bool IsWhole(const LocalTransformData& pose) { return pose.pos && pose.rot && pose.scale; }
bool IsColor(ElementColor color) { return IsBetween(color, ElementColor::Green, ElementColor::ED); }

/// The binding cannot tell an absent list from an empty one, nor a null layer from an empty one.
Json WithoutLayersPastANull(Json level) {
  Require(level["layers"].IsArray(), "the level has no layers");
  Json layers = Json::Array();
  for (const Json& layer : level["layers"].Items()) {
    // A null ends the list, and whatever follows is dropped: of a layer, a null and another layer,
    // only the first remains. Groups are later checked against this shortened list.
    if (layer.IsNull()) break;
    Require(layer["packs"].IsArray() && layer["spawnTrayDatas"].IsArray(), "a layer lacks its trays or its spawners");
    layers.Push(layer);
  }
  level.Set("layers", std::move(layers));
  return level;
}

void ValidateSpawner(const SpawnTrayData& spawner) {
  // BuildLayer skips a spawner without trays, so the rest of its record does not matter.
  if (spawner.packs.empty()) return;
  // The scale is not asked for, because a spawner's scale is not applied.
  Require(spawner.trans.pos && spawner.trans.rot, "a spawner has no pose");
  Require(IsWhole(spawner.targetSpawnTray.targetSpawn), "a spawner has no exit box");
}

void ValidateGlue(const PackGlueData& pair) {
  Require(PlaceCount(pair.glueType) > 0, "a glued pair is of an unknown type");
  Require(IsWhole(pair.trans), "a glued pair has no pose");
  const size_t shortest =
      std::min({pair.isIces.size(), pair.iceCounts.size(), pair.isMysteryBoxs.size(), pair.isKeys.size(),
                pair.isLocked.size(), pair.lockCounts.size(), pair.keyLockTypes.size()});
  // PackGlueData::Member reads entries 0 and 1 of all these lists. The colours must number exactly
  // two, while the other lists may be longer.
  Require(pair.colors.size() == 2 && shortest >= 2, "a glued pair does not describe two trays");
}

void ValidateLayer(const LayerData& layer) {
  Require(IsWhole(layer.trans), "a layer has no pose");
  for (const PackCoffeeData& tray : layer.packs) Require(tray.trans && IsWhole(*tray.trans), "a tray has no pose");
  std::ranges::for_each(layer.spawnTrayDatas, ValidateSpawner);
  std::ranges::for_each(layer.packGlueDatas, ValidateGlue);
}

void ValidateTray(const PackCoffeeData& tray) {
  Require(PlaceCount(tray.packType) > 0, "a tray is of an unknown type");
  Require(!tray.colors.empty() && std::ranges::all_of(tray.colors, IsColor), "a tray has no colour, or an unknown one");
  Require(IsExpress(tray.packType) || std::ranges::count(tray.colors, ElementColor::ED) == 0,
          "an ordinary tray asks for express cups");
  Require(IsBetween(tray.keyLockType, KeyLockType::Gold, KeyLockType::Bronze), "a key or lock is of an unknown type");
}

void ValidateRopes(const DataLevel& level) {
  // Only trays lying directly on a layer are gathered, so a partner inside a spawner or a glued
  // pair counts as missing. The pointers lead into `level`, which does not change meanwhile.
  std::vector<const PackCoffeeData*> roped;
  for (const LayerData& layer : level.layers) {
    for (const PackCoffeeData& tray : layer.packs) {
      if (tray.IsRoped()) roped.push_back(&tray);
    }
  }
  const auto partnerOf = [&roped](const PackCoffeeData* tray) {
    // The link of a roped tray is never empty, so a tray without an id cannot match it. The second
    // test below refuses a tray tied to itself.
    const auto found = std::ranges::find(roped, tray->packLink, &PackCoffeeData::packId);
    Require(found != roped.end() && *found != tray, "a roped tray has no partner");
    return *found;
  };
  for (const PackCoffeeData* tray : roped) {
    // The way to the partner and back must end at the same tray. If A names B but B names C, A is
    // refused. Two trays sharing one id fail as well: the search finds the first of them, so the
    // second does not get back to itself.
    Require(partnerOf(partnerOf(tray)) == tray, "a roped tray's partner is tied to another");
    Require(tray->ropeHookTrans && IsWhole(*tray->ropeHookTrans), "a roped tray has no hook");
    Require(!IsExpress(tray->packType), "an express tray is roped");
  }
}

void ValidateSeed(const Seed& seed) {
  // Empty lists pass, since a seed need not have presets or sequences.
  const auto hasColors = [](const SequenceColor& sequence) { return std::ranges::all_of(sequence.colors, IsColor); };
  Require(std::ranges::all_of(seed.preset, IsColor, &Preset::color) && std::ranges::all_of(seed.sequence, hasColors),
          "a seed names an unknown colour");
}

bool AreIndices(const std::vector<int>& indices, size_t count) {
  // With three layers, 0 to 2 pass and 3 does not. std::cmp_less compares the signed index with
  // the unsigned count by value, without conversion.
  return std::ranges::all_of(indices, [count](int index) { return index >= 0 && std::cmp_less(index, count); });
}

void Validate(const DataLevel& level) {
  Require(IsWhole(level.allTrans), "the level has no pose");
  // This has to come before AllTrays below, which splits the glued pairs with `at` and would throw
  // std::out_of_range on lists that are too short.
  std::ranges::for_each(level.layers, ValidateLayer);
  // Holds the trays of layers, spawners and glued pairs alike, so the tray rules apply to all
  // three, and its size is the limit for the tutorial's tray numbers.
  const std::vector<PackCoffeeData> trays = level.AllTrays();
  Require(!trays.empty(), "the level has no trays");
  std::ranges::for_each(trays, ValidateTray);
  // The one countdown would force the cups of both trays into the first.
  Require(std::ranges::count_if(trays, IsExpress, &PackCoffeeData::packType) <= 1, "there is a second express tray");
  ValidateRopes(level);
  std::ranges::for_each(level.whiteList, ValidateSeed);
  for (const GroupLayerData& group : level.groupLayers) {
    Require(AreIndices(group.idLayers, level.layers.size()), "a group names a layer that does not exist");
  }
  Require(!level.tutorialGamePlay || AreIndices(level.tutorialGamePlay->indexTargetForTutorial, trays.size()),
          "the tutorial names a tray that does not exist");
}

}  // namespace

DataLevel ParseLevel(std::string_view text) {
  // The raw JSON must be trimmed before binding; afterwards a null layer would look like an empty
  // one.
  auto level = FromJson<DataLevel>(WithoutLayersPastANull(Json::Parse(text)));
  Validate(level);
  return level;
}

std::string LevelToJson(const DataLevel& level) { return ToJsonText(level); }

}  // namespace velmora
