/*
 * Turns the level in the scene into a data record and writes it out as JSON. RecordLevel numbers
 * the trays before it records the layers, because roped trays name their partners by that number.
 * Trays on the board, in spawners and in glued pairs go into separate lists of their layer.
 * LevelExport works from the shipped file instead of the scene, and reports statistics only.
 */
#include "levels/design/level_export.h"

#include "engine/base/json_binding.h"
#include "engine/host/device.h"
#include "levels/design/level_statistics.h"
#include "levels/door_manager.h"
#include "levels/level.h"
#include "levels/level_files.h"
#include "levels/level_json.h"
#include "obstacles/express/express_delivery_pack.h"
#include "obstacles/pack_glue.h"
#include "obstacles/pack_rope.h"
#include "obstacles/spawn_tray.h"
#include "puzzle/tools.h"
#include "puzzle/tutorial/tutorial_game_play.h"

namespace velmora {
namespace {

// Measures the element's pose against its layer and not its direct parent, which the record does
// not mention.
LocalTransformData PoseOn(const Node& layer, const Node& element) {
  return {Tools::ConvertLocalPositionChain(layer, element), Tools::ConvertLocalRotationChain(layer, element),
          Tools::ConvertLocalScaleChain(layer, element)};
}

/// What a tray is, wherever it lies.
PackCoffeeData RecordTray(const PackCoffee& tray) {
  // The cast gives null for an ordinary tray, which is then recorded with `isED` false and a
  // countdown of 0.
  const auto* express = dynamic_cast<const ExpressDeliveryPack*>(&tray);
  return {.packType = tray.GetPackType(),
          .colors = tray.elementColors,
          .mysBox = tray.m_IsMysteryBox,
          .iceBlock = tray.m_IsIceBlock,
          .iceCount = tray.m_IceCount,
          .isED = express != nullptr,
          .countDownTime = express ? express->CountDownTime() : 0,
          .isKey = tray.m_IsKey,
          .isLocked = tray.m_IsLocked,
          .lockCount = tray.m_LockCount,
          .keyLockType = tray.GetKeyLockType()};
}

PackCoffeeData RecordBoardTray(const Node& layer, const PackCoffee& tray) {
  // Id, pose and rope are added here only, since trays in spawners and glued pairs are recorded
  // without them.
  PackCoffeeData data = RecordTray(tray);
  data.packId = tray.PackId;
  data.trans = PoseOn(layer, tray.node);
  if (tray.linkedPack) {
    // The partner's id must be assigned by now. A linked tray must also have a RopeHook below it,
    // hidden or not, because the search result is dereferenced.
    data.packLink = tray.linkedPack->PackId;
    data.ropeHookTrans = LocalTransformData(tray.node.FindInChildren<RopeHook>(Inactive::Include)->node);
  }
  return data;
}

SpawnTrayData RecordSpawner(const Node& layer, const SpawnTray& spawner) {
  const BoxCollider& exit = spawner.BoxCheckOverlap();
  // The exit's transform and the raw centre and size of its box are stored side by side. The
  // spawner's rotation is inverted before rounding, so a turn of 90 degrees about an axis is
  // stored as -90.
  SpawnTrayData data{.trans = PoseOn(layer, spawner.node),
                     .targetSpawnTray = {.targetSpawn = LocalTransformData(exit.node),
                                         .boxCenter = {exit.center.x, exit.center.y, exit.center.z},
                                         .boxSize = {exit.size.x, exit.size.y, exit.size.z},
                                         .rotNumb = CustomQuaternion::Rounded(glm::inverse(spawner.node.Rotation()))}};
  // Once the level is set up, the waiting trays are hidden.
  for (const Handle<PackCoffee>& tray : spawner.node.FindAllInChildren<PackCoffee>(Inactive::Include)) {
    data.packs.push_back(RecordTray(*tray));
  }
  return data;
}

PackGlueData RecordGlue(const Node& layer, const PackGlue& pair) {
  PackGlueData data{.trans = PoseOn(layer, pair.node)};
  // Members are numbered in the order of Packs(), starting at 0.
  for (int index = 0; const Handle<PackCoffee>& tray : pair.Packs()) data.SetMember(index++, RecordTray(*tray));
  return data;
}

LayerData RecordLayer(const Node& layer) {
  LayerData data{.trans = LocalTransformData(layer)};
  for (const Handle<PackCoffee>& tray : layer.FindAllInChildren<PackCoffee>()) {
    // The search also reaches trays inside containers. They are left out here, as the loops below
    // record those of spawners and glued pairs, and would otherwise be in the file twice.
    if (!tray->node.FindInParents<PackContainer>()) data.packs.push_back(RecordBoardTray(layer, *tray));
  }
  for (const Handle<SpawnTray>& spawner : layer.FindAllInChildren<SpawnTray>()) {
    data.spawnTrayDatas.push_back(RecordSpawner(layer, *spawner));
  }
  for (const Handle<PackGlue>& pair : layer.FindAllInChildren<PackGlue>()) {
    data.packGlueDatas.push_back(RecordGlue(layer, *pair));
  }
  return data;
}

/// -1 for what is not in the list.
template <class T>
int IndexOf(const Handles<T>& list, const Handle<T>& element) {
  const auto found = std::ranges::find(list, element);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

TutorialGamePlayData RecordTutorial(const TutorialGamePlay& tutorial, const Handles<PackCoffee>& trays) {
  TutorialGamePlayData data{.IsLockControl = tutorial.IsLockControl()};
  for (const Handle<Node>& target : tutorial.AllTargetForTutorial()) {
    // A missing target keeps its place as -1, so the order of the steps survives: tray 2, nothing,
    // tray 0 becomes {2, -1, 0}.
    data.indexTargetForTutorial.push_back(target ? IndexOf(trays, target->Get<PackCoffee>()) : -1);
  }
  return data;
}

}  // namespace

DataLevel Tools::RecordLevel(Level& level) {
  DataLevel data{.hard = level.m_IsHardLevel,
                 .noRand = level.noRandomQueue,
                 .allTrans = LocalTransformData(*level.m_AllPack),
                 .whiteList = level.m_WhiteList};
  const Handles<PackCoffee> trays = level.AllTrays();
  if (const auto tutorial = level.node.Get<TutorialGamePlay>())
    data.tutorialGamePlay = RecordTutorial(*tutorial, trays);
  // Ids count only trays outside spawners, while the tutorial's indices count all of `trays`. If
  // the second of three trays is in a spawner, the third has id "1" but tutorial index 2.
  for (int id = 0; const Handle<PackCoffee>& tray : trays) {
    if (!tray->node.FindInParents<SpawnTray>()) tray->PackId = std::to_string(id++);
  }

  // Groups refer to layers by their index in this list, so the layers must be recorded in the same
  // order below.
  const Handles<Layer> layers = level.node.FindAllInChildren<Layer>();
  for (const GroupLayer& group : level.m_GroupLayers) {
    GroupLayerData& groupData = data.groupLayers.emplace_back(GroupLayerData{.ratioBlend = group.ratioBlendLayer});
    for (const Handle<Layer>& layer : group.layers) groupData.idLayers.push_back(IndexOf(layers, layer));
  }
  for (const Handle<Layer>& layer : layers) data.layers.push_back(RecordLayer(layer->node));
  return data;
}

void Tools::ExportLevelJsonData(Level& level, const std::filesystem::path& folder, const std::string& fileName) {
  ExportDataJson(RecordLevel(level), folder, fileName + std::string(kLevelExtension));
}

void Tools::ExportDataJson(const DataLevel& data, const std::filesystem::path& folder, const std::string& fileName) {
  DoorManager::CloseS(LevelToJson(data), folder / fileName);
}

void LevelExport::GetLevelInfo() const {
  // Index 0 gives a level id of 1, whichever level the node is named after.
  const std::string text = ToJsonText(Tools::GetDataLevel(node.Name(), 0));
  Device::SetClipboard(text);
  Log::Info("{}", text);
}

}  // namespace velmora
