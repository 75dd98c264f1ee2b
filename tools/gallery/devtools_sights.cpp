// The developer tools' pictures: the debug screens, the level builder with each of its panels, and the demos.

#include "config/registry/so_manager.h"
#include "devtools/builder/create_level_manager.h"
#include "devtools/debug/level_name_pointer_handle.h"
#include "gallery/sights.h"
#include "levels/layer.h"
#include "levels/level_files.h"
#include "obstacles/pack_glue.h"
#include "obstacles/pack_rope.h"
#include "obstacles/spawn_tray.h"
#include "puzzle/tray/pack_coffee.h"

namespace velmora {
namespace {

// Holds the level label long, twice, as a developer does.
void OpenDebug(Visit& visit) {
  visit.StartLevel(kLevel);
  for (int press = 0; press < 2; ++press) {
    visit.PressWhenShown("Level");
    visit.Wait(LevelNamePointerHandle::SHOW_DEBUG_TIME + 0.1f);
    visit.Release();
  }
  visit.UntilScreen("Debug");
}

// Level 12 opened and imported in the level builder.
void OpenInBuilder(Visit& visit) {
  visit.StartAtHome(kLevel);
  ScreenManager::Load(std::string(CreateLevelManager::SCENE_NAME));
  visit.UntilScene(CreateLevelManager::SCENE_NAME);
  visit.Tap("numLevel");
  visit.Type(std::to_string(kLevel));
  visit.Key("Return");
  visit.Tap("CreateLevel");
  visit.Step();
  visit.Tap("ImportLevel");
  visit.Wait(0.5f);
}

// The first shipped level that has one of these, opened and imported into the builder, that layer in front.
template <class Element>
Handle<Element> OpenInBuilderWith(Visit& visit, const std::function<bool(const LayerData&)>& has,
                                  const std::function<Node&(Element&)>& onLayer = &Element::Obj) {
  visit.StartAtHome(kLevel);
  ScreenManager::Load(std::string(CreateLevelManager::SCENE_NAME));
  visit.UntilScene(CreateLevelManager::SCENE_NAME);
  const auto& names = SOManager::instance->m_Levels;
  const auto found = std::ranges::find_if(
      names, [&](const std::string& name) { return std::ranges::any_of(ReadShippedLevel(name)->layers, has); });
  visit.Tap("numLevel");
  visit.Type(std::to_string(found - names.begin() + 1));
  visit.Key("Return");
  visit.Tap("CreateLevel");
  visit.Step();
  visit.Tap("ImportLevel");
  visit.Wait(0.5f);
  const auto element = Scenes::Find<Element>();
  CreateLevelManager::instance->ChangeLayer(onLayer(*element).template FindInParents<Layer>()->node);
  visit.Step();
  return element;
}

Vec2 OnScreen(Vec3 world) { return Visit::Flip(Vec2(Camera::Main()->WorldToScreen(world))); }

}  // namespace

void AddDevtoolsSights(std::vector<Sight>& sights) {
  const std::vector<Sight> devtools{
      // The developers' screens, reached by the hidden pattern on the level label.
      {"Debug", OpenDebug},
      {"DebugRemote",
       [](Visit& visit) {
         OpenDebug(visit);
         visit.Tap("OnRemoteButtonTap");
         visit.UntilScreen("DebugRemote");
         // The second shipped group, whose values differ from the built-in ones.
         visit.Tap("1");
       }},
      {"LevelBuilder", OpenInBuilder},
      {"LevelBuilderSpawner",
       [](Visit& visit) {
         const auto spawner =
             OpenInBuilderWith<SpawnTray>(visit, [](const LayerData& layer) { return !layer.spawnTrayDatas.empty(); });
         visit.Tap("SelectMode");
         visit.Tap(OnScreen(spawner->node.Position() + Vec3(0, 0.45f, -1)));
         visit.WaitUntil("the spawner panel", [&] { return visit.CanTap("SaveAndClose"); });
       }},
      {"LevelBuilderGlue",
       [](Visit& visit) {
         const auto glue =
             OpenInBuilderWith<PackGlue>(visit, [](const LayerData& layer) { return !layer.packGlueDatas.empty(); });
         visit.Tap("SelectMode");
         visit.Tap(OnScreen(glue->Packs().front()->node.Position() + Vec3(0, 0.45f, 0)));
         visit.WaitUntil("the tray panel", [&] { return visit.CanTap("CloseSelectMode"); });
       }},
      {"LevelBuilderRope",
       [](Visit& visit) {
         const auto rope = OpenInBuilderWith<PackRope>(
             visit,
             [](const LayerData& layer) {
               return std::ranges::any_of(layer.packs, [](const PackCoffeeData& tray) { return tray.IsRoped(); });
             },
             [](PackRope& rope) -> Node& { return rope.Packs().front()->node; });
         visit.Tap("SelectMode");
         visit.Tap(OnScreen(rope->Packs().front()->node.Position() + Vec3(0, 0.45f, 0)));
         visit.WaitUntil("the tray panel", [&] { return visit.CanTap("CloseSelectMode"); });
       }},
      {"LevelBuilderPalette",
       [](Visit& visit) {
         OpenInBuilder(visit);
         visit.Tap("PickElement");
         // The pointer's ghost on a free tile at the board's left.
         visit.Move(OnScreen({-8, 0, 4.5f}));
         visit.Step(2);
       }},
      {"LevelBuilderErase",
       [](Visit& visit) {
         OpenInBuilder(visit);
         visit.Tap("OnToggleEraseValueChange");
         visit.Move(OnScreen({-6, 0, 2}));
         visit.Step(2);
       }},
      {"LevelBuilderTray",
       [](Visit& visit) {
         OpenInBuilder(visit);
         visit.Tap("SelectMode");
         // The tray nearest the middle of the layer in front: the camera centres on the one selected.
         const auto trays = CreateLevelManager::instance->CurrentLayer()->FindAllInChildren<PackCoffee>();
         Vec3 middle(0);
         for (const auto& tray : trays) middle += tray->node.Position() / float(trays.size());
         const auto nearest = std::ranges::min_element(
             trays, {}, [&](const auto& tray) { return glm::distance(tray->node.Position(), middle); });
         visit.Tap(Visit::Flip(Vec2(Camera::Main()->WorldToScreen((*nearest)->node.Position()))));
         visit.WaitUntil("the tray panel", [&] { return visit.CanTap("CloseSelectMode"); });
       }},
      {"Demos",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         ScreenManager::Load("Demos");
         visit.UntilScene("Demos");
         visit.Tap("m_SecretKeyInputField");
         visit.Type("hidden");
         visit.Press({360, 500});
         visit.Move({420, 560});
       }},
  };
  sights.insert(sights.end(), devtools.begin(), devtools.end());
}

}  // namespace velmora
