/*
 * Builds the node tree of a playable level from its record. ConstructLevel makes the root, then
 * the layers with their trays, spawners and glued pairs; ropes, recolouring, tutorials, cup groups
 * and the fit to the board follow, in that order, because they work on what already stands.
 * CreateLevel calls it for the current level and passes the player's colours and the live events
 * in as the recolouring step.
 */
#include "boosters/booster_bar.h"
#include "config/registry/live_events.h"
#include "config/registry/so_manager.h"
#include "core/user.h"
#include "levels/level.h"
#include "levels/resources_controller.h"
#include "levels/vl_level_controller.h"
#include "obstacles/pack_glue.h"
#include "obstacles/pack_rope.h"
#include "obstacles/spawn_tray.h"
#include "puzzle/geometry.h"
#include "puzzle/tools.h"
#include "puzzle/tray/pack_coffee.h"
#include "puzzle/tutorial/tutorial_game_play.h"
#include "puzzle/tutorial/tutorial_tap_ui.h"
#include "services/ads/banner_manager.h"

namespace velmora {
namespace {

constexpr int kBonusCoins = 15;

void BuildLayer(Node& layer, const LayerData& data) {
  layer.Add<Layer>().Init(data);
  // Trays, then spawners, then glued pairs: LayerData::AllTrays lists them in the same order, and
  // a tutorial's tray numbers count along it. Changing one order without the other would make
  // those numbers point to other trays.
  for (const PackCoffeeData& tray : data.packs) {
    Templates::Make<PackCoffee>(ResourcesController::GetPackWithPackType(tray.packType), layer).Init(tray);
  }
  for (const SpawnTrayData& spawner : data.spawnTrayDatas) {
    // Validation lets a spawner without trays lack its pose, so it must not reach Init.
    if (!spawner.packs.empty()) Templates::Make<SpawnTray>(ResourcesController::SpawnTray, layer).Init(spawner);
  }
  for (const PackGlueData& pair : data.packGlueDatas) {
    Templates::Make<PackGlue>(ResourcesController::GetPackGlueWithType(pair.glueType), layer).Init(pair);
  }
}

/// The rope is laid while the partner stands close beside the first tray, and then takes the partner back to its place.
void Tie(PackCoffee& tray, PackCoffee& partner, Node& allPack) {
  tray.LinkPacksTogether(partner);
  partner.LinkPacksTogether(tray);
  // Both values must be read before the partner is moved below; Setup receives them as the place
  // to return to.
  const Vec3 position = partner.node.LocalPosition();
  const Quat rotation = partner.node.LocalRotation();
  partner.node.SetLocalRotation(tray.node.LocalRotation());
  partner.node.SetLocalPosition(tray.node.LocalPosition() + kRight * geometry::kRopePartnerOffset);
  auto& rope = Templates::Make<PackRope>(ResourcesController::PackRope, allPack);
  tray.m_PackRope = partner.m_PackRope = rope;
  rope.Setup(tray, partner, position, rotation);
}

// A pair turns up twice in the list, once for either tray. The IsConnected test passes over the
// second, which would otherwise get another rope. A tray whose partner is not found stays untied.
void TieRopes(const Level& level) {
  Handles<PackCoffee> linked = level.AllTrays();
  std::erase_if(linked, [](const Handle<PackCoffee>& tray) { return tray->LinkedPackId.empty(); });
  for (const Handle<PackCoffee>& tray : linked) {
    if (tray->IsConnected()) continue;
    const auto partner = std::ranges::find(linked, tray->LinkedPackId, &PackCoffee::PackId);
    if (partner != linked.end()) Tie(*tray, **partner, *level.m_AllPack);
  }
}

void AddTutorials(Node& level, const DataLevel& data) {
  if (data.tutorialGamePlay) level.Add<TutorialGamePlay>().Init(*data.tutorialGamePlay);
  if (data.tutorialTapUI) level.Add<TutorialTapUI>().Init(*data.tutorialTapUI);
  if (data.tutorialTapUndo) level.Add<TutorialUndo>().Init(*data.tutorialTapUndo);
}

void GroupLayers(Level& level) {
  level.UpdateDataLayer();
  // Cups come from the groups or from the white list. With neither there would be none, and the first tap would win.
  if (!level.m_GroupLayers.empty() || !level.m_WhiteList.empty()) return;
  Log::Warning("Maybe Missing Data");
  // Each layer becomes a group of its own: three layers give three groups, and no cups are dealt
  // across layers.
  for (const Handle<Layer>& layer : level.node.FindAllInChildren<Layer>()) level.m_GroupLayers.push_back({{layer}, 1});
}

}  // namespace

Level& ConstructLevel(const DataLevel& dataLevel, const std::string& name, int seed,
                      std::vector<ItemCollectionData> items, const std::function<void(Level&)>& recolour) {
  auto& level = Templates::Make<Level>(ResourcesController::LevelBase);
  level.ItemCollectionDatas = std::move(items);
  level.m_LevelName = name;
  level.node.SetName(name);
  level.Init(dataLevel, seed);
  // The nodes are named layer0, layer1 and so on in the order of the record, counting from 0 as
  // the layer indices of the groups do.
  for (int index = 0; const LayerData& layer : dataLevel.layers) {
    BuildLayer(level.m_AllPack->Child(fmt::format("layer{}", index++)), layer);
  }
  // Both this list and the ropes have to wait for the last layer, since the two ends of a rope may
  // lie on different layers.
  level.CreatedTrays = level.AllTrays();
  TieRopes(level);
  // Recolouring reads and rewrites the colours held by the trays, so they must exist by now.
  // Without a callback the level keeps the colours of its record.
  if (recolour) recolour(level);
  AddTutorials(level.node, dataLevel);
  GroupLayers(level);
  // The booster bar stands on the banner when one is shown, and then reaches over the foot of the mat.
  Tools::FitToBoard(level, (kBoosterBarHeight + BannerManager::Clearance()) * Canvas::PixelsPerUnit());
  return level;
}

Level& VL_LevelController::CreateLevel(const DataLevel& dataLevel) const {
  std::vector<ItemCollectionData> items;
  if (SOManager::instance->CheckLevelBonus(lvName)) items = {{"Coin", kBonusCoins}};
  Level& level = ConstructLevel(dataLevel, lvName, seed, std::move(items), [](Level& built) {
    // The player's colours go in first, because ChangeLevelColors compares them with those of the
    // level. The live events follow and so meet the level already recoloured.
    built.levelColors = User::data->level_colors;
    built.ChangeLevelColors();
    for (const LiveEvent& event : LiveEvents::All()) {
      if (event.buildLevel) event.buildLevel(built);
    }
  });
  // Set after construction, so the callback above runs before the level has it.
  level.EaseInfo = easeInfo;
  return level;
}

}  // namespace velmora
