/*
 * Carries a level from its file into the builder and back. CreateLevel constructs it in the scene,
 * the import moves its layers under m_AllLayer, and ExportLevel lends them back to the imported
 * level just long enough to record it. In between, m_listLayer holds the layers from top to
 * bottom, and that order, not the heights shown in the builder, decides the heights in the file.
 * Signals tell listeners of layers that come and go.
 */
#include "devtools/builder/create_level_manager.h"

#include "config/registry/so_manager.h"
#include "engine/host/files.h"
#include "levels/design/level_export.h"
#include "levels/level.h"
#include "levels/level_files.h"
#include "obstacles/spawn_tray.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/tray/pack_coffee.h"
#include "ui/kit/style.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr std::string_view kShippedFolder = "JsonLevelData";
/// Longer than a rope takes to lay itself.
constexpr double kRopeSettleTime = 0.25;

/// The first level of the scene that has something on it.
Handle<Level> LevelWithContent() {
  // Inactive levels are not searched.
  for (const Handle<Level>& level : Scenes::FindAll<Level>()) {
    if (level->m_AllPack && level->m_AllPack->ChildCount() > 0) return level;
  }
  return {};
}

}  // namespace

void CreateLevelManager::ShowResult(const std::string& text, bool good) {
  m_ExportResult->SetText(text);
  m_ExportResult->SetColor(good ? kit::kGo : kit::kAlert);
}

// Entry n of the level list, built as the game builds it but in the colours of its file, so that an export writes
// back what the file held.
void CreateLevelManager::CreateLevel() {
  const auto number = ParseNumber<int>(m_NumLevel->Text());
  const std::vector<std::string>& names = SOManager::instance->m_Levels;
  std::optional<DataLevel> data;
  std::string name;
  // Entries count from 1, so 1 takes names[0]. Text that is no number, or one out of range, leaves
  // data empty, and the return below comes before anything is destroyed: the level already open
  // stays.
  if (number && *number >= 1 && *number <= std::ssize(names)) {
    name = names[*number - 1];
    data = ReadShippedLevel(name);
  }
  if (!data) {
    Log::Error("File Not Found");
    return ShowResult("File Not Found", false);
  }
  // A level left standing could be found first by LevelWithContent and imported in place of the
  // new one.
  for (const Handle<Level>& old : Scenes::FindAll<Level>(Inactive::Include)) old->node.Destroy();
  Level& level = ConstructLevel(*data, name, 0);
  for (const Handle<PackCoffee>& tray : level.AllTrays()) tray->OnAppearInLevelBuilder();
  for (const Handle<SpawnTray>& spawner : level.node.FindAllInChildren<SpawnTray>()) spawner->OnAppearInLevelBuilder();
  // In view of the camera until it is imported.
  level.node.SetPosition(-Vec3(level.m_AllPack->LocalPosition().x, 0, level.m_AllPack->LocalPosition().z));
  // Starts the wait that CoImportLevel keeps for the ropes.
  m_OpenedAt = Time::Now();
  ShowResult("Opened " + name, true);
}

void CreateLevelManager::ImportLevel() { StartTask(CoImportLevel()); }

Routine CreateLevelManager::CoImportLevel() {
  // A rope lays itself with its second tray beside the first, which goes back to its place a moment later.
  if (const double since = Time::Now() - m_OpenedAt; since < kRopeSettleTime) {
    // An import 0.1 s after opening waits another 0.15 s.
    co_await Seconds(static_cast<float>(kRopeSettleTime - since));
  }
  const Handle<Level> level = LevelWithContent();
  // A level whose m_AllPack was emptied by an earlier import is not found again, so importing
  // twice leaves the builder's layers alone.
  if (!level) co_return;
  m_ImportedLevel = level;
  m_LevelName->SetText(level->node.Name());

  // Cleared before the signals below, so a listener that asks for the list or the current layer
  // finds neither.
  m_listLayer.clear();
  m_CurrentLayer = nullptr;
  for (const Handle<Node>& old : m_AllLayer->Children()) {
    onLayerDeleted(*old);
    old->Destroy();
  }
  // Gathered first, as the next loop takes the layers out of the tree searched here.
  Handles<Node> layers;
  for (const Handle<Layer>& layer : level->m_AllPack->FindAllInChildren<Layer>(Inactive::Include)) {
    layers.emplace_back(layer->node);
  }
  for (const Handle<Node>& layer : layers) {
    // Listeners to onLayerCreated meet the layer at the origin; its own position returns after the
    // signal, until ChangeLayer restacks them all.
    const Vec3 position = layer->LocalPosition();
    layer->SetParent(m_AllLayer, Keep::LocalPose);
    layer->SetLocalScale(1);
    layer->SetLocalPosition(kZero);
    m_listLayer.push_back(layer);
    SetCurrentLayer(*layer);
    onLayerCreated(*layer);
    layer->SetLocalPosition(position);
  }
  if (!m_listLayer.empty()) ChangeLayer(*m_listLayer.back());
  ShowResult(fmt::format("Imported {} with {} layers", level->node.Name(), m_listLayer.size()), true);
}

void CreateLevelManager::SetCurrentLayer(Node& layer) {
  m_CurrentLayer = layer;
  layer.SetActive(true);
}

void CreateLevelManager::ShowBoard() { m_Board->SetActive(!m_Board->IsActive()); }

void CreateLevelManager::CreateNewLayer() {
  Node& layer = m_AllLayer->Child(fmt::format("Layer {0}", m_listLayer.size() + 1));
  layer.Add<Layer>();
  if (!m_listLayer.empty()) {
    // Goes under the last layer: below one at -1.4 it stands at -2.1. It becomes current without
    // being raised, which is ChangeLayer's work.
    layer.SetPosition(m_listLayer.back()->Position() - kUp * LAYER_DISTANCE);
  } else {
    layer.SetLocalPosition(kZero);
  }
  layer.SetLocalRotation(kNoRotation);
  m_listLayer.push_back(layer);
  SetCurrentLayer(layer);
  onLayerCreated(layer);
}

void CreateLevelManager::DeleteLayer() {
  if (!m_CurrentLayer) return;
  for (const Handle<Node>& layer : m_listLayer) layer->SetLocalPosition(layer->LocalPosition() - kUp * LAYER_DISTANCE);
  // Kept in a local handle, as m_CurrentLayer is cleared before the signal, while the node must
  // still exist for the listeners.
  const Handle<Node> deleted = m_CurrentLayer;
  std::erase(m_listLayer, deleted);
  m_CurrentLayer = nullptr;
  onLayerDeleted(*deleted);
  deleted->Destroy();
}

// Brings the layer to height 0 and stacks the others beneath it in list order. With A, B, C and D,
// choosing C puts A at -0.7, B at -1.4 and D at -2.1.
void CreateLevelManager::ChangeLayer(Node& layer) {
  SetCurrentLayer(layer);
  layer.SetLocalPosition(kZero);
  int below = 0;
  for (const Handle<Node>& other : m_listLayer) {
    if (other.Get() != &layer) other->SetLocalPosition(-kUp * LAYER_DISTANCE * static_cast<float>(++below));
  }
}

void CreateLevelManager::OnClickPlayTest() {
  const std::string name = m_LevelName->Text();
  // The name is copied into the callback, which runs for the game's scene and so must not reach
  // back into this one. Nothing is exported here.
  ScreenManager::Load(std::string(GameController::GAME_SCENE_NAME), [name] {
    if (GameController::instance) GameController::instance->DebugLevel(name);
  });
}

void CreateLevelManager::OnClickExportLevel() {
  bool isExportComplete = false;
  ExportLevel(isExportComplete);
}

// The layers go back under the level for the record, in the order of the list and at the heights that the order
// gives, as every shipped level has them; groups follow their layers, and lose those that were deleted.
void CreateLevelManager::ExportLevel(bool& isExportComplete) {
  // Set first, so that each early return reports failure.
  isExportComplete = false;
  const std::string name = m_LevelName->Text();
  if (!m_ImportedLevel) return ShowResult("Import a level first", false);
  if (!Tools::IsLevelName(name)) return ShowResult("Not a level name: " + name, false);

  Level& level = *m_ImportedLevel;
  // Remembers where the builder shows each layer, for the way back.
  std::vector<std::pair<Handle<Node>, Vec3>> shown;
  const auto count = static_cast<float>(m_listLayer.size());
  for (float index = 0; const Handle<Node>& layer : m_listLayer) {
    shown.emplace_back(layer, layer->LocalPosition());
    layer->SetParent(level.m_AllPack, Keep::LocalPose);
    // Three layers get 1.4, 0.7 and 0: the last in the list is the lowest.
    layer->SetLocalPosition(kUp * LAYER_DISTANCE * (count - 1 - index++));
  }
  for (GroupLayer& group : level.m_GroupLayers) std::erase_if(group.layers, [](const auto& layer) { return !layer; });
  std::erase_if(level.m_GroupLayers, [](const GroupLayer& group) { return group.layers.empty(); });
  // Must run while the layers hang under the level.
  const DataLevel record = Tools::RecordLevel(level);
  // Undone before the write, so a failed one leaves the builder as it was.
  for (const auto& [layer, position] : shown) {
    layer->SetParent(m_AllLayer, Keep::LocalPose);
    layer->SetLocalPosition(position);
  }

  const Files::Path folder = exportFolder.empty() ? Files::AssetFolder() / kShippedFolder : exportFolder;
  try {
    Tools::ExportDataJson(record, folder, name + std::string(kLevelExtension));
  } catch (const std::exception& error) {
    Log::Warning("The export of {} failed: {}", name, error.what());
    return ShowResult("Not written: " + std::string(error.what()), false);
  }
  isExportComplete = true;
  ShowResult("Exported " + name + std::string(kLevelExtension), true);
}

}  // namespace velmora
