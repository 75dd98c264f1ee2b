/*
 * Drives the level builder through its own panels, keys and pointer, and checks the scene, the
 * builder's state and the files it exports. Open chooses a level by number, OpenAndImport also
 * brings its trays onto the board, and Exported reads back what an export wrote to a scratch
 * folder. Tests then enter a mode: select mode picks a tray or spawner for its panel, edit mode
 * drags and turns, and the eraser deletes. A pointer move or tap is mostly followed by Step,
 * because the builder answers it in the next frame. Handles to deleted objects turn false, which
 * is how deletions are checked.
 */
#include "config/registry/so_manager.h"
#include "devtools/builder/color_data.h"
#include "devtools/builder/create_level_manager.h"
#include "devtools/builder/layer_controller.h"
#include "devtools/builder/pack_pointer.h"
#include "devtools/builder/tray_spawner_builder.h"
#include "levels/door_manager.h"
#include "levels/layer.h"
#include "levels/level_files.h"
#include "levels/level_json.h"
#include "levels/vl_level_controller.h"
#include "obstacles/pack_glue.h"
#include "obstacles/pack_rope.h"
#include "obstacles/spawn_tray.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/tray/pack_coffee.h"
#include "support/game_test.h"
#include "support/scratch_folder.h"
#include "ui/kit/widgets.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

/// Numbers the trays on the layers 0, 1, 2 and so on, in order, and lets the ropes follow, so that records that
/// number them apart can be compared.
DataLevel WithPlainIds(DataLevel level) {
  // Maps the old ids to the new ones for the ropes; a tray that had no id gets a number but no
  // entry.
  std::map<std::string, std::string> ids;
  int next = 0;
  for (LayerData& layer : level.layers) {
    for (PackCoffeeData& tray : layer.packs) {
      const std::string id = std::to_string(next++);
      if (tray.packId) ids[*tray.packId] = id;
      tray.packId = id;
    }
  }
  // A second pass, because a rope may name a tray that is numbered later or lies on another layer.
  for (LayerData& layer : level.layers) {
    for (PackCoffeeData& tray : layer.packs) {
      // A rope to an id that no tray carries throws here instead of passing unnoticed.
      if (tray.IsRoped()) tray.packLink = ids.at(*tray.packLink);
    }
    // The counter's turn is never applied, and its file may hold either sign of the same turn.
    for (SpawnTrayData& spawner : layer.spawnTrayDatas) {
      CustomQuaternion& turn = spawner.targetSpawnTray.rotNumb;
      // A quaternion and its negative are the same turn, so one sign is chosen: w above zero, or y
      // not below zero when w is zero. Subtracting from 0 rather than negating keeps a zero from
      // becoming -0, which could differ in the JSON text.
      if (turn.w < 0 || (turn.w == 0 && turn.y < 0)) turn = {0 - turn.x, 0 - turn.y, 0 - turn.z, 0 - turn.w};
    }
  }
  return level;
}

class BuilderTest : public GameTest {
 protected:
  // Both settings must stand before StartBuilder: the scene to start in, and a scratch folder that
  // takes the exports.
  void SetUp() override {
    GameTest::SetUp();
    options.scene = std::string(CreateLevelManager::SCENE_NAME);
    CreateLevelManager::exportFolder = exported.Path();
  }

  void StartBuilder() {
    Start();
    UntilScene(CreateLevelManager::SCENE_NAME);
  }

  // Chooses a level by its number, which counts from 1, but does not import it. The field is
  // emptied by eight Backspaces, enough for the longest number typed here, 100000.
  void Open(int number) {
    Tap("numLevel");
    for (int i = 0; i < 8; ++i) Key("Backspace");
    Type(std::to_string(number));
    Key("Return");
    Tap("CreateLevel");
    Step();
  }

  // Reads the file back from the scratch folder; the export must have succeeded first, as the
  // result of opening it is used unchecked.
  DataLevel Exported(const std::string& name) const {
    return ParseLevel(*DoorManager::OpenF(exported / (name + ".jld").c_str()));
  }

  void OpenAndImport(int number) {
    Open(number);
    Tap("ImportLevel");
    // Gives the import time to build the trays before a test looks for them.
    Wait(0.3f);
  }

  // The trays of the layer in front, which nothing hides.
  static Handles<PackCoffee> FrontTrays() {
    return CreateLevelManager::instance->CurrentLayer()->FindAllInChildren<PackCoffee>();
  }

  // Where a tray shows on the screen, in the driver's points.
  static Vec2 PointOf(const PackCoffee& tray) { return PointOf(tray.node.Position() + Vec3(0, 0.45f, 0)); }
  // Flip converts between the camera's points and the driver's in both directions; the eraser's
  // test uses it to go back.
  static Vec2 PointOf(Vec3 world) { return Flip(Vec2(Camera::Main()->WorldToScreen(world))); }

  // The first shipped level with a layer like this, opened and imported.
  void OpenAndImportFirst(const std::function<bool(const LayerData&)>& has) {
    // Searches by content, so the tests do not depend on which level first has a glue, a rope or a
    // spawner.
    const std::vector<std::string>& names = SOManager::instance->m_Levels;
    const auto found = std::ranges::find_if(
        names, [&](const std::string& name) { return std::ranges::any_of(ReadShippedLevel(name)->layers, has); });
    ASSERT_NE(found, names.end());
    // List positions count from 0 and level numbers from 1, so index 11 opens as 12.
    OpenAndImport(static_cast<int>(found - names.begin()) + 1);
  }

  // The tray's red rim of the builder's pick.
  static bool ShowsPicked(const PackCoffee& tray) {
    // A tray without an outline, with a hidden one or with one of another colour counts as not
    // picked.
    const Handle<Node> outline = tray.node.FindDescendant("Outline");
    return outline && outline->IsActive() && outline->Get<Model>()->material.color == Color::Hex(0xf04343);
  }

  ScratchFolder exported;
};

TEST_F(BuilderTest, EveryShippedLevelComesBackAsItWasThroughOpenImportAndExport) {
  StartBuilder();
  CreateLevelManager& builder = *CreateLevelManager::instance;
  const std::vector<std::string>& names = SOManager::instance->m_Levels;
  // An empty or short list would let the loop below pass without testing much.
  ASSERT_GT(names.size(), 100u);
  for (int number = 1; number <= std::ssize(names); ++number) {
    Open(number);
    Tap("ImportLevel");
    Wait(0.3f);
    // Reset for each level, so that an earlier success cannot stand in for a failed export.
    bool written = false;
    builder.ExportLevel(written);
    ASSERT_TRUE(written) << names[number - 1];
    // Both sides are renumbered before they are compared, because an export may give the trays
    // other ids than the shipped file has.
    const DataLevel shipped = *ReadShippedLevel(names[number - 1]);
    const std::string back = LevelToJson(WithPlainIds(Exported(names[number - 1])));
    const std::string expected = LevelToJson(WithPlainIds(shipped));
    // Where they part, which the whole texts would bury.
    const auto [differs, _] = std::ranges::mismatch(back, expected);
    // Starts 120 characters before the first difference, or at 0: a difference at 1000 gives 880,
    // one at 50 gives 0. The start is never past the difference, so it lies within both texts and
    // substr cannot throw.
    const std::size_t at = std::max<std::ptrdiff_t>(differs - back.begin() - 120, 0);
    // Compares inside EXPECT_TRUE, because EXPECT_EQ would print both texts whole.
    EXPECT_TRUE(back == expected) << names[number - 1] << ": " << back.substr(at, 240) << "\n   instead of "
                                  << expected.substr(at, 240);
  }
}

TEST_F(BuilderTest, TheExportRefusesWhatItCannotWriteAndSaysWhy) {
  ExpectError("File Not Found");
  StartBuilder();
  // With nothing imported there is nothing to write, and the builder says so.
  Tap("OnClickExportLevel");
  Step();
  EXPECT_TRUE(Shows("Import a level first"));

  // A number past the end of the level list.
  Open(100000);
  EXPECT_TRUE(Shows("File Not Found"));

  Open(12);
  Tap("ImportLevel");
  Wait(0.3f);
  Tap("m_LevelName");
  // A name with path separators would lead out of the export folder.
  Type("/../x");
  Key("Return");
  Tap("OnClickExportLevel");
  Step();
  EXPECT_TRUE(Shows("Not a level name"));
  // Covers both refused exports: neither has left a file behind.
  EXPECT_TRUE(fs::is_empty(exported.Path()));
}

TEST_F(BuilderTest, LayersStackBelowEachOtherAndTheChosenOneComesUp) {
  StartBuilder();
  CreateLevelManager& builder = *CreateLevelManager::instance;
  for (int i = 0; i < 4; ++i) Tap("CreateNewLayer");
  const Handles<Node> layers = builder.ListLayer();
  ASSERT_EQ(layers.size(), 4u);
  // Each new layer is the one being edited, in front of the others.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(layers[i]->Name(), fmt::format("Layer {}", i + 1));
    // The newest layer lies at 0 and the others go down in steps of 0.7 in list order: -0.7, -1.4,
    // -2.1.
    EXPECT_NEAR(layers[i]->LocalPosition().y, i == 3 ? 0 : -0.7f * static_cast<float>(i + 1), 1e-4f);
  }
  EXPECT_EQ(builder.CurrentLayer(), layers[3]);
  builder.ChangeLayer(*layers[2]);
  // With the third layer chosen, it rises to 0 and the others close up in list order, so the
  // fourth takes the lowest place, -2.1.
  const float expected[] = {-0.7f, -1.4f, 0, -2.1f};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(layers[i]->LocalPosition().y, expected[i], 1e-4f) << i;
  EXPECT_EQ(builder.CurrentLayer(), layers[2]);

  // The list follows: its rows, the one chosen, and a deletion that picks the row before.
  Tap("Layer 2");
  Step();
  EXPECT_EQ(builder.CurrentLayer(), layers[1]);
  Tap("DeleteLayer");
  Step();
  EXPECT_EQ(builder.ListLayer().size(), 3u);
  // The copied handle turns false once its layer is destroyed, while its place in this older list
  // remains.
  EXPECT_FALSE(layers[1]);
  const auto list = Scenes::Find<LayerController>();
  ASSERT_EQ(list->Rows().size(), 3u);
  // Layer 2 is gone, so the row before it, Layer 1, is chosen in the list and in the builder
  // alike.
  EXPECT_EQ(list->Current()->m_objLayer, layers[0]);
  EXPECT_EQ(builder.CurrentLayer(), layers[0]);

  // Hidden, then shown with the grid away, then back.
  LayerDetail& row = *list->Rows().back();
  // Three clicks go round the eye's states: hidden, shown and automatic. The layer is active in
  // the last two, so the type checked after the loop tells them apart.
  for (const bool active : {false, true, true}) {
    row.OnClickToggle();
    EXPECT_EQ(layers[3]->IsActive(), active);
  }
  EXPECT_EQ(row.type, LayerDetailType::Auto);

  Tap("ShowBoard");
  // While the board is switched off, a search by name does not find it.
  EXPECT_FALSE(Scenes::FindNode("Board"));
  Tap("ShowBoard");
  EXPECT_TRUE(Scenes::FindNode("Board"));
}

TEST_F(BuilderTest, ASelectedTrayIsRepaintedAndMovedToAnotherLayer) {
  StartBuilder();
  OpenAndImport(12);
  CreateLevelManager& builder = *CreateLevelManager::instance;
  Tap("SelectMode");
  const Handle<PackCoffee> tray = FrontTrays().front();
  const ElementColor before = tray->elementColors.front();
  Tap(PointOf(*tray));
  Step();
  // The tap must have picked this very tray, or the repainting below would change another one.
  ASSERT_EQ(builder.PackMoved(), tray);
  EXPECT_TRUE(CanTap("CloseSelectMode"));
  // Opening the panel changes nothing.
  EXPECT_EQ(tray->elementColors.front(), before);

  // Takes a colour that the tray does not start with, so that the repaint can be seen: green turns
  // red, any other turns green.
  const ElementColor other = before == ElementColor::Green ? ElementColor::Red : ElementColor::Green;
  Tap(ColorName(other));
  Step();
  // Repainting reaches all the cups of the tray, not just the first.
  EXPECT_THAT(tray->elementColors, testing::Each(other));

  Node& top = *builder.ListLayer().front();
  // The panel's buttons carry layer numbers from 1, so "1" is the front of the builder's list.
  Tap("1");
  Step();
  EXPECT_EQ(tray->node.Parent(), &top);
  Tap("CloseSelectMode");
  Step();
  // Closing the panel lets go of the tray, so a later move has nothing to act on.
  EXPECT_FALSE(builder.PackMoved());
}

TEST_F(BuilderTest, TraysAreDraggedOntoTilesTurnedAndErased) {
  StartBuilder();
  OpenAndImport(12);
  Tap("EditLevel");
  const Handle<PackCoffee> tray = FrontTrays().front();
  const Vec3 start = tray->node.Position();
  Press(PointOf(*tray));
  Step();
  // The press alone takes hold of the tray, before any movement.
  EXPECT_EQ(CreateLevelManager::instance->PackSelected(), Handle<Node>(tray->node));
  // The driver's y grows downwards, and down the screen means a smaller z on the board.
  Move(PointOf(*tray) + Vec2(0, 120));
  // Several frames, so that the tray has caught up with the pointer before the release drops it.
  Step(3);
  Release();
  Step();
  EXPECT_LT(tray->node.Position().z, start.z - 1);
  // After the drop the tray lies level with its layer again, not at the height of the drag.
  EXPECT_NEAR(tray->node.LocalPosition().y, 0, 1e-4f);

  const float turn = tray->node.LocalEuler().y;
  Key("R");
  Step();
  // The added 360 keeps the difference positive when the angle passes the full circle: from 350 to
  // 5 gives 15, as from 0 to 15 does.
  EXPECT_NEAR(std::fmod(tray->node.LocalEuler().y - turn + 360, 360.f), 15, 0.01f);

  // The right button turns it to face the pointer, for as long as it is held.
  Move(PointOf(*tray));
  KeyDown(Input::kRightButton);
  Step();
  Move(PointOf(*tray) + Vec2(200, 0));
  Step(2);
  KeyUp(Input::kRightButton);
  Step();
  const Vec3 facing = tray->node.Forward();
  // With the pointer moved to the right, the tray's forward direction is almost wholly along x.
  EXPECT_GT(facing.x, 0.99f);
  Move(PointOf(*tray) + Vec2(0, -200));
  Step(2);
  // The button is up, so this move must not turn the tray; a dot product of 1 means the same
  // direction.
  EXPECT_NEAR(glm::dot(tray->node.Forward(), facing), 1, 1e-4f);

  Tap("OnToggleEraseValueChange");
  Tap(PointOf(*tray));
  Step(2);
  EXPECT_FALSE(tray);
}

TEST_F(BuilderTest, ASpawnersQueueIsEditedRowByRowAndExported) {
  StartBuilder();
  const std::vector<std::string>& names = SOManager::instance->m_Levels;
  const auto withSpawner = std::ranges::find_if(names, [](const std::string& name) {
    const DataLevel level = *ReadShippedLevel(name);
    return std::ranges::any_of(level.layers, [](const LayerData& layer) { return !layer.spawnTrayDatas.empty(); });
  });
  ASSERT_NE(withSpawner, names.end());
  OpenAndImport(static_cast<int>(withSpawner - names.begin()) + 1);
  CreateLevelManager& builder = *CreateLevelManager::instance;
  const Handle<SpawnTray> spawner = Scenes::Find<SpawnTray>();
  // Brings the spawner's layer to the front, so that the tap below can reach it.
  builder.ChangeLayer(spawner->node.FindInParents<Layer>()->node);
  const std::size_t queued = spawner->QueueRecords().size();

  Tap("SelectMode");
  // Aims at the spawner's body, a little above its origin and one unit towards the bottom of the
  // screen.
  Tap(Flip(Vec2(Camera::Main()->WorldToScreen(spawner->node.Position() + Vec3(0, 0.45f, -1)))));
  Step();
  ASSERT_TRUE(CanTap("SaveAndClose"));
  const auto panel = Scenes::Find<TraySpawnerBuilder>();
  // One row for each queued tray, so that the index i below names the same tray in both lists.
  ASSERT_EQ(panel->Rows().size(), queued);
  // Each row shows its tray as it is.
  const std::vector<PackCoffeeData> shown = spawner->QueueRecords();
  for (std::size_t i = 0; i < queued; ++i) {
    EXPECT_EQ(panel->Rows()[i]->GetTrayInfo().packType, shown[i].packType) << i;
    EXPECT_EQ(panel->Rows()[i]->GetTrayInfo().colors, shown[i].colors) << i;
  }

  Tap("AddTray");
  // Two red cups and four blue ones fill the six places of this type.
  const PackCoffeeData twoColours{.packType = PackType::halfHalf6,
                                  .colors = {ElementColor::Red, ElementColor::Red, ElementColor::Blue,
                                             ElementColor::Blue, ElementColor::Blue, ElementColor::Blue}};
  panel->Rows().back()->Setup(&twoColours);
  EXPECT_THAT(panel->Rows().back()->GetTrayInfo().colors, testing::ElementsAreArray(twoColours.colors));
  const PackCoffeeData express{.packType = PackType::ed6, .colors = {ElementColor::Red}};
  Tap("AddTray");
  panel->Rows().back()->Setup(&express);
  // The type outweighs the colours given: one red entry comes back as six cups of ED.
  EXPECT_THAT(panel->Rows().back()->GetTrayInfo().colors, testing::ElementsAreArray(std::vector(6, ElementColor::ED)));
  // Takes away the last row, the express one, which leaves the two-coloured tray at the end.
  Tap("RemoveTray");
  Tap("SaveAndClose");
  Step();
  EXPECT_FALSE(CanTap("SaveAndClose"));

  const std::vector<PackCoffeeData> queue = spawner->QueueRecords();
  // Two rows were added and one removed, so the queue has grown by one, and saving the panel has
  // carried that to the spawner.
  ASSERT_EQ(queue.size(), queued + 1);
  EXPECT_EQ(queue.back().packType, PackType::halfHalf6);
  EXPECT_EQ(queue.back().colors, twoColours.colors);
  bool written = false;
  builder.ExportLevel(written);
  ASSERT_TRUE(written);
  const DataLevel back = Exported(*withSpawner);
  // The file is searched afresh for its spawner, as the handles of the scene say nothing about
  // what was written.
  const auto spawners =
      std::ranges::find_if(back.layers, [](const auto& layer) { return !layer.spawnTrayDatas.empty(); });
  EXPECT_EQ(spawners->spawnTrayDatas.front().packs.back().colors, twoColours.colors);
}

TEST_F(BuilderTest, TheGhostStandsOnTheFreeTileUnderThePointerAndPlacesNothing) {
  StartBuilder();
  OpenAndImport(12);
  CreateLevelManager& builder = *CreateLevelManager::instance;
  PackPointer& pointer = builder.Pointer();
  // Kept by reference, to check at the end that picking another entry has not replaced the ghost.
  Node& ghost = pointer.Template()->Obj();
  const std::size_t trays = Scenes::FindAll<PackCoffee>().size();

  // A free tile at the board's left edge.
  Move(PointOf(Vec3(-8, 0, 4.5f)));
  Step();
  // The ghost snaps to a tile, so it may stand up to 0.4 away from the point aimed at.
  EXPECT_NEAR(pointer.node.Position().x, -8, 0.4f);
  EXPECT_NEAR(pointer.node.Position().z, 4.5f, 0.4f);
  EXPECT_FALSE(pointer.IsOverlap);
  EXPECT_TRUE(ghost.IsActive());
  Key("R");
  Step();
  // R turns the ghost by the same 15 degrees as it turns a tray in edit mode.
  EXPECT_NEAR(pointer.node.Euler().y, 15, 0.01f);

  // Over a tray it would touch something, and hides.
  Move(PointOf(*FrontTrays().front()));
  Step();
  EXPECT_TRUE(pointer.IsOverlap);
  EXPECT_FALSE(ghost.IsActive());

  // Over the panels it waits out of sight.
  Move(PointOf(Vec3(-8, 0, 4.5f)));
  Step();
  // Any spot on a panel would do; this one is the import button, which is moved over and not
  // pressed.
  Move(Flip(Vec2(Scenes::FindNode("ImportLevel")->Position())));
  Step();
  EXPECT_EQ(pointer.node.Position(), PackPointer::kParked);

  // The palette takes the layer list's place; an entry is picked, and the ghost stays what it was.
  Tap("PickElement");
  EXPECT_TRUE(CanTap("PackGlue4"));
  EXPECT_FALSE(CanTap("ShowHideLayer"));
  Tap("PackGlue4");
  Step();
  const Handle<Node> palette = Scenes::FindNode("GameElementsTable");
  EXPECT_TRUE(palette->FindDescendant("PackGlue4")->Get<Toggle>()->IsOn());
  EXPECT_FALSE(palette->FindDescendant("PackCoffee6Slots")->Get<Toggle>()->IsOn());
  // The same object as before, although the palette now marks another entry.
  EXPECT_EQ(&pointer.Template()->Obj(), &ghost);
  Tap("PickElement");
  EXPECT_TRUE(CanTap("ShowHideLayer"));

  Tap(PointOf(Vec3(-8, 0, 4.5f)));
  Step();
  // A tap on the free tile, where the ghost fits, still leaves the number of trays as it was.
  EXPECT_EQ(Scenes::FindAll<PackCoffee>().size(), trays);
}

TEST_F(BuilderTest, TheEraserFollowsThePointerWhileErasing) {
  StartBuilder();
  OpenAndImport(12);
  CreateLevelManager& builder = *CreateLevelManager::instance;
  EXPECT_FALSE(builder.Eraser().node.IsActive());
  Tap("OnToggleEraseValueChange");
  const Vec2 point = PointOf(Vec3(-8, 0, 3));
  Move(point);
  Step();
  EXPECT_TRUE(builder.Eraser().node.IsActive());
  // The eraser hangs at a fixed distance along the camera's ray through the pointer, not on the
  // board, so the expected place is worked out from the ray.
  const Vec3 expected = Camera::Main()->RayThrough(Flip(point)).At(ErasePointer::kDistance);
  EXPECT_LT(glm::distance(builder.Eraser().node.Position(), expected), 0.01f);
  // While erasing, the ghost is put away, so the two pointers do not show together.
  EXPECT_EQ(builder.Pointer().node.Position(), PackPointer::kParked);
  Tap("OnToggleEraseValueChange");
  EXPECT_FALSE(builder.Eraser().node.IsActive());
}

TEST_F(BuilderTest, APickShowsWhatMovesWithTheTray) {
  StartBuilder();
  CreateLevelManager& builder = *CreateLevelManager::instance;

  // A glued tray brings its partner and the glue: all outlined, and all moved to the layer together.
  OpenAndImportFirst([](const LayerData& layer) { return !layer.packGlueDatas.empty(); });
  const Handle<PackGlue> glue = Scenes::Find<PackGlue>();
  builder.ChangeLayer(glue->node.FindInParents<Layer>()->node);
  Step();
  Tap("SelectMode");
  // Taps one tray of the pair; the checks below look at the other as well, which was not touched.
  Tap(PointOf(*glue->Packs().back()));
  Step();
  ASSERT_EQ(builder.PackMoved(), glue->Packs().back());
  EXPECT_TRUE(ShowsPicked(*glue->Packs().front()) && ShowsPicked(*glue->Packs().back()));
  // Needs a level with a second layer: the result is used without a check for the end of the list.
  Node& other = *std::ranges::find_if(builder.ListLayer(), [&](const Handle<Node>& layer) {
                   return layer.Get() != glue->node.Parent().Get();
                 })->Get();
  builder.MovePack(other);
  // The glue is a node of its own and has to change layers along with its trays.
  EXPECT_EQ(glue->node.Parent(), &other);
  Tap("CloseSelectMode");
  Step();
  EXPECT_FALSE(ShowsPicked(*glue->Packs().front()));

  // A roped tray, with its partner.
  OpenAndImportFirst([](const LayerData& layer) {
    return std::ranges::any_of(layer.packs, [](const PackCoffeeData& tray) { return tray.IsRoped(); });
  });
  // Found after the second import, which has replaced the level that held the glue.
  const Handle<PackRope> rope = Scenes::Find<PackRope>();
  builder.ChangeLayer(rope->Packs().front()->node.FindInParents<Layer>()->node);
  Step();
  // Still in select mode.
  Tap(PointOf(*rope->Packs().front()));
  Step();
  EXPECT_TRUE(ShowsPicked(*rope->Packs().front()) && ShowsPicked(*rope->Packs().back()));

  // In edit mode, what the press took and R turns.
  Tap("CloseSelectMode");
  Tap("EditLevel");
  // Leaving select mode drops the outline of the partner too.
  EXPECT_FALSE(ShowsPicked(*rope->Packs().back()));
  Press(PointOf(*rope->Packs().front()));
  Step();
  Release();
  Step();
  EXPECT_TRUE(ShowsPicked(*rope->Packs().front()));
  // The press in edit mode takes one tray, so its roped partner stays without an outline, unlike
  // in select mode.
  EXPECT_FALSE(ShowsPicked(*rope->Packs().back()));
}

TEST_F(BuilderTest, ASpawnerShowsItsOutlineWhilePicked) {
  StartBuilder();
  CreateLevelManager& builder = *CreateLevelManager::instance;
  OpenAndImportFirst([](const LayerData& layer) { return !layer.spawnTrayDatas.empty(); });
  const Handle<SpawnTray> spawner = Scenes::Find<SpawnTray>();
  builder.ChangeLayer(spawner->node.FindInParents<Layer>()->node);
  Step();
  // Looks among the spawner's direct children, so that an outline deeper down, such as a tray's,
  // is not taken for its own.
  const Handle<Node> outline = spawner->node.FindChild("Outline");
  ASSERT_TRUE(outline);
  EXPECT_FALSE(outline->IsActive());
  // The overlap box is off while the spawner merely stands there.
  EXPECT_FALSE(spawner->BoxCheckOverlap().IsEnabled());
  Tap("SelectMode");
  Tap(PointOf(spawner->node.Position() + Vec3(0, 0.45f, -1)));
  Step();
  EXPECT_TRUE(outline->IsActive());
  Tap("CloseSelectMode");
  Step();
  EXPECT_FALSE(outline->IsActive());
}

TEST_F(BuilderTest, ALayerRowGathersItsColoursAndCyclesItsEye) {
  StartBuilder();
  OpenAndImport(12);
  const auto list = Scenes::Find<LayerController>();
  LayerDetail& row = *list->Rows().back();
  Node& layer = *row.m_objLayer;

  // The row starts with the colours of its layer's trays.
  std::set<ElementColor> colors;
  // Inactive trays are included, because the row lists the colours of hidden trays as well.
  for (const Handle<PackCoffee>& tray : layer.FindAllInChildren<PackCoffee>(Inactive::Include)) {
    colors.insert(tray->elementColors.begin(), tray->elementColors.end());
  }
  const std::vector<ElementColor> shown = row.Colors();
  // Compared as sets, since the order of the row's colours is not the point yet.
  EXPECT_EQ(std::set(shown.begin(), shown.end()), colors);

  // Off and on again puts a colour last; the button gives the layer the row's colours in that order.
  const Handle<ColorData> first = row.node.FindInChildren<ColorData>();
  ASSERT_TRUE(first->IsOn());
  // Turning a colour off removes it from the row's order, and turning it on adds it at the end.
  first->TurnOffToggle();
  first->TurnOnToggle();
  EXPECT_EQ(row.Colors().back(), first->GetColor());
  // Calls the button's handler directly, so no pointer has to reach it and no frame has to pass.
  row.node.FindDescendant("SetColor")->Get<kit::PushButton>()->onClick();
  EXPECT_EQ(layer.Get<Layer>()->dataLayers, row.Colors());

  // The eye: hidden with a shut eye, then shown over the grid, then as the builder decides.
  const Handle<Image> eye = row.node.FindDescendant("OnClickToggle")->Get<kit::PushButton>()->Icon();
  row.OnClickToggle();
  EXPECT_FALSE(layer.IsActive());
  // The shut eye is a second picture, so the icon itself is switched off while the layer is
  // hidden.
  EXPECT_FALSE(eye->node.IsActive());
  const auto shows = [&](const char* picture) {
    return std::ranges::any_of(row.node.FindAllInChildren<Image>(),
                               [&](const Handle<Image>& image) { return image->GetPicture() == Picture(picture); });
  };
  EXPECT_TRUE(shows("builder/eye_closed"));
  row.OnClickToggle();
  EXPECT_TRUE(layer.IsActive());
  EXPECT_EQ(eye->GetPicture(), Picture("builder/eye"));
  EXPECT_FALSE(shows("builder/eye_closed"));
  // The grid has sunk below the board, which leaves the layer shown above it; the next click
  // brings it back to 0.
  EXPECT_LT(Scenes::FindNode("Tilemap")->Position().y, -1);
  row.OnClickToggle();
  EXPECT_EQ(eye->GetPicture(), Picture("builder/eye_auto"));
  EXPECT_EQ(Scenes::FindNode("Tilemap")->Position().y, 0);
}

TEST_F(BuilderTest, ThePlayTestPlaysTheExportedLevel) {
  StartBuilder();
  Open(12);
  Tap("ImportLevel");
  Wait(0.3f);
  Tap("OnClickPlayTest");
  UntilScene("Game");
  UntilReady();
  // Level 12 stands at index 11 of the list, and the game must have loaded it under the same name.
  EXPECT_EQ(GameController::instance->GetLevelController()->lvName, SOManager::instance->m_Levels[11]);
}

}  // namespace
}  // namespace velmora
