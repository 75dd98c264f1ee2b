/*
 * Fills a level from its record, runs the opening of play and writes the analytics record. Init
 * needs the pack root from Build, and UpdateDataLayer needs both the record and the finished
 * layers. Setup collects the kinds of element, which the introduction and later the analytics
 * read, so it comes before the level info is filled.
 */
#include "levels/level.h"

#include "config/registry/so_manager.h"
#include "core/collection_extension.h"
#include "core/user.h"
#include "economy/hard_level/hard_level_warning_controller.h"
#include "engine/base/enum_names.h"
#include "engine/base/strings.h"
#include "levels/claim_popup_controller.h"
#include "obstacles/element_unlocks.h"
#include "obstacles/spawn_tray.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/list_coffee_pack_controller.h"
#include "puzzle/tray/pack_coffee.h"
#include "puzzle/tutorial/tutorial.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {

void Level::Init(const DataLevel& data, int seed) {
  dataLevel = data;
  seed_Id = seed;
  const SOManager& registry = *SOManager::instance;
  // While the test of hard levels runs, the registry's answer replaces the record's own `hard`
  // flag.
  m_IsHardLevel = registry.IsABTestHardLevels() ? registry.CheckLevelHard(m_LevelName) : data.hard;
  noRandomQueue = data.noRand;
  if (noRandomQueue) m_WhiteList = data.whiteList;
  data.allTrans.ApplyTo(*m_AllPack);
}

void Level::UpdateDataLayer() {
  const Handles<Layer> layers = m_AllPack->FindAllInChildren<Layer>();
  m_GroupLayers.clear();
  for (const GroupLayerData& data : dataLevel.groupLayers) {
    if (data.idLayers.empty()) continue;
    GroupLayer& group = m_GroupLayers.emplace_back(GroupLayer{.ratioBlendLayer = data.ratioBlend});
    // An id is a position among the layers found under the pack root, so their order there must
    // match the record.
    for (const int id : data.idLayers) group.layers.push_back(layers.at(id));
  }
}

Handles<PackCoffee> Level::AllTrays() const { return node.FindAllInChildren<PackCoffee>(Inactive::Include); }

void Level::Setup() {
  std::vector<GameElementType> kinds;
  for (const Handle<GameElement>& element : node.FindAllInChildren<GameElement>()) {
    // An element can report several kinds; the plain tray is left out because it needs no
    // introduction.
    std::ranges::remove_copy(element->GameElementTypes(), std::back_inserter(kinds), GameElementType::TRAY);
  }
  gameElements = CollectionExtension::Distinct(kinds);
  IntroduceNewElement();
  currentTutorial = node.Get<Tutorial>();
  if (!m_IsHardLevel) return AfterWarningHardLevel();
  // On a hard level the tutorial waits for this callback, so that it does not start under the
  // warning.
  HardLevelWarningController::Open(Bind([this] {
    AfterWarningHardLevel();
    GameController::instance->WarningHardLevelAnimation();
  }));
}

void Level::IntroduceNewElement() {
  const auto entry = std::ranges::find_if(kGameElements, [this](const GameElementData& data) {
    return std::ranges::count(gameElements, data.gameElementType) > 0 &&
           !IsGameElementUnlocked(*User::data, data.gameElementType);
  });
  if (entry == kGameElements.end()) return;
  // Unlocked and saved before the popup opens, so the same kind is not introduced again if the
  // game ends while it shows.
  UnlockGameElement(*User::data, entry->gameElementType);
  User::Save();
  ClaimPopupController::Open(*entry);
}

void Level::AfterWarningHardLevel() {
  if (currentTutorial && !User::data->IsTutorial1Complete) currentTutorial->Setup();
}

std::shared_ptr<LevelInfo> Level::SetupLevelInfo() {
  m_LevelInfo->easing = EaseInfo;
  return FillLevelInfo(VL_Analytics::GetLevelAttemp(User::data->level_to_show));
}

// Unlike SetupLevelInfo, this leaves the record's `easing` as it was.
std::shared_ptr<LevelInfo> Level::SetupMiniGameLevelInfo(int missionAttempt) { return FillLevelInfo(missionAttempt); }

std::shared_ptr<LevelInfo> Level::FillLevelInfo(int missionAttempt) {
  const Handles<PackCoffee> trays = AllTrays();
  // Overwrites the running count with the trays now below the level, so a call in mid-play would
  // start it afresh.
  TotalTray = static_cast<int>(trays.size());
  std::vector<std::string> features;
  std::ranges::transform(gameElements, std::back_inserter(features), EnumName<GameElementType>);

  LevelInfo& info = *m_LevelInfo;
  info.levelName = m_LevelName;
  info.missionAttempt = missionAttempt;
  // The record is reused between calls. Trays of 4 and 6 places give 10; without this reset a
  // second call would give 20.
  info.totalCups = 0;
  for (const Handle<PackCoffee>& tray : trays) info.totalCups += tray->countSlot;
  info.totalColors = static_cast<int>(DistinctColors().size());
  info.totalTrays = TotalTray;
  info.cupholderMashines = static_cast<int>(node.FindAllInChildren<SpawnTray>(Inactive::Include).size());
  info.totalTiles = info.totalTiles_used = static_cast<int>(GameController::instance->Board().PackSlots().size());
  info.featureInLevel = Join(features, ",");
  info.seed_id = seed_Id;
  // Hands out the same shared record each time, so earlier holders see the new values too.
  return m_LevelInfo;
}

}  // namespace velmora
