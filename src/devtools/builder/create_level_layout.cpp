/*
 * Sets up the level builder's scene under a given root: a camera looking straight down, the board
 * with its grid of tiles, the node that holds the layers, the pointers, and a canvas of controls.
 * The handles stored here are what the editing methods work on afterwards. Controls reach the
 * manager as method pointers or as click handlers. The parts that give way to a properties panel
 * are gathered in m_ObjsOffOnSelectMode, which SelectAt hides and CloseSelectMode shows again.
 */
#include "devtools/builder/create_level_manager.h"
#include "devtools/builder/element_palette.h"
#include "devtools/builder/layer_controller.h"
#include "devtools/builder/pack_pointer.h"
#include "devtools/builder/tray_builder.h"
#include "devtools/builder/tray_spawner_builder.h"
#include "devtools/debug/fps_display.h"
#include "puzzle/geometry.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

using namespace geometry;
using kit::Plain;
using kit::Tone;

// The builder's layers stand at scale 1, so the board is the game's over its reference scale.
constexpr Vec2 kBoardSize{kBoardWidth / kReferenceScale, kBoardDepth / kReferenceScale};
constexpr float kTileSize = 0.65f;
// Its top is the layer in front.
constexpr float kTileDepth = 0.2f;
// Neighbours overlap a little, so that no ray slips between two.
constexpr float kTileOverlap = 1.01f;
// One unit of the table shows on either side of the board.
constexpr float kBuilderViewWidth = kBoardSize.x + 2;
constexpr Color kBoardColor = Color::Hex(0xfff1d6);
constexpr Color kTileColor = Color::Hex(0xf3dcb4);
constexpr float kRowHeight = 80;
constexpr float kCaptionSize = 26;
constexpr Color kPicked = Color::Hex(0xf04343);
constexpr float kOutlineWidth = 0.3f;
// The palette just fits: 340 less its insets of 16 above and below leaves 308, which is three rows
// of 96 and two gaps of 10.
constexpr float kDockHeight = 340;

// Centres the grid on the tilemap's origin. A tile is a bare node with a marker and a collider for
// TileUnder's rays, while the look of all of them is one mesh on the tilemap itself, so moving the
// tilemap moves both.
void BuildTiles(Node& tilemap) {
  // Odd counts put a tile on the middle line, where most levels place their trays and the camera looks.
  const int columns = static_cast<int>(kBoardSize.x / kTileSize / 2) * 2 + 1;
  // For a depth of 7, say, 7 / 0.65 / 2 is 5.38, cut to 5, which gives 11 rows; first.z is then
  // -3.25 and the sixth row falls on 0.
  const int rows = static_cast<int>(kBoardSize.y / kTileSize / 2) * 2 + 1;
  const Vec3 first{-kTileSize * static_cast<float>(columns - 1) / 2, 0, -kTileSize * static_cast<float>(rows - 1) / 2};
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      Node& tile = tilemap.Child("Tile").At(
          first + Vec3(kTileSize * static_cast<float>(column), 0, kTileSize * static_cast<float>(row)));
      tile.Add<Tile>();
      // The box is 0.6565 wide on a pitch of 0.65. It is lowered by half its depth, so its top is
      // level with the tile's origin: MovePointer can stand the ghost at the tile's position, and
      // a ray from above meets the tile before whatever lies deeper.
      tile.Add<BoxCollider>(Vec3(kTileSize * kTileOverlap, kTileDepth, kTileSize * kTileOverlap),
                            Vec3(0, -kTileDepth / 2, 0));
    }
  }
  // One mesh for all of them: a square a little smaller than its tile.
  const Shape square = Shape::Quad(Vec2(kTileSize * 0.92f)).Turned(90, 0, 0).Colored(kTileColor);
  tilemap.Add<Model>(Mesh("builder/tiles",
                          [=] {
                            // Sides of 0.598 leave lines of 0.052 between the squares, where the
                            // board shows through. The height lies between the tiles' origin at 0
                            // and the board at -0.03, so no two surfaces share a depth.
                            return square.At(first.x, -0.01f, first.z)
                                .Repeated(columns, {kTileSize, 0, 0})
                                .Repeated(rows, {0, 0, kTileSize});
                          }),
                     Material{.unlit = true});
}

// A width of 0 lets the button share the row's spare room; a positive one fixes it. Callers that
// pass an empty action add their handler to onClick afterwards.
kit::PushButton& AddButton(const kit::Box& row, const char* name, const char* label, const kit::Action& action,
                           Tone tone, float width = 0) {
  const kit::Box place = width > 0 ? row.Named(name).Sized(width, kRowHeight) : row.Named(name).Flexible();
  auto& button = place.Button(Plain(label), action, tone);
  button.Caption().SetFontSize(kCaptionSize);
  return button;
}

}  // namespace

// Meant for one call per manager: m_ModeButtons is appended to and not cleared, and
// RefreshModeButtons would read past its four flags if there were more buttons.
void CreateLevelManager::Build(Node& root) {
  m_Camera = root.Child("Camera").At(cameraPosition).Turned(90, 0, 0);
  auto& camera = m_Camera->Add<Camera>();
  camera.KeepInView({kBuilderViewWidth, 0}, cameraPosition.y);
  camera.SetBackground(kit::kTable);

  // A node apart from the tilemap, so that ShowBoard can hide the backing while the tiles stay and
  // still catch rays.
  m_Board = root.Child("Board");
  m_Board->Add<Model>(Mesh("builder/board", [] { return Shape::Quad(kBoardSize).Turned(90, 0, 0).At(0, -0.03f, 0); }),
                      Material{.color = kBoardColor, .unlit = true});
  m_Tilemap = root.Child("Tilemap");
  BuildTiles(*m_Tilemap);
  m_AllLayer = root.Child("AllLayer");
  m_PackPointer = root.Child("m_PackPointer").Build<PackPointer>();
  m_ErasePointer = root.Child("m_ErasePointer").Build<ErasePointer>();

  Node& canvas = root.Child("Canvas");
  canvas.Add<Canvas>();
  const kit::Box ui(canvas.Child("UI").Stretched());
  const kit::Box top = ui.Named("Controls").Pinned(Anchor::Top, 0, -24).Sized(kit::kContentWidth).Column(10);
  // The mode buttons sit in this column, so they are out of reach while a properties panel is
  // open.
  m_ObjsOffOnSelectMode.emplace_back(top.node);

  const kit::Box open = top.Row(kRowHeight, 10);
  open.Label(Plain("Level"), kit::Inked(28));
  m_NumLevel = open.Named("numLevel").Sized(150).Field().SetPlaceholder("n");
  AddButton(open, "CreateLevel", "Open", &CreateLevelManager::CreateLevel, Tone::Video);
  AddButton(open, "ImportLevel", "Import", &CreateLevelManager::ImportLevel, Tone::Video);

  const kit::Box file = top.Row(kRowHeight, 10);
  m_LevelName = file.Named("m_LevelName").Flexible().Field().SetPlaceholder("name");
  AddButton(file, "OnClickPlayTest", "Play test", &CreateLevelManager::OnClickPlayTest, Tone::Go, 170);
  AddButton(file, "OnClickExportLevel", "Export", &CreateLevelManager::OnClickExportLevel, Tone::Build, 150);

  m_ExportResult = top.Named("m_ExportResult").Label({}, kit::Inked(kCaptionSize));

  const kit::Box layers = top.Row(kRowHeight, 10);
  AddButton(layers, "CreateNewLayer", "New layer", &CreateLevelManager::CreateNewLayer, Tone::Teal);
  AddButton(layers, "DeleteLayer", "Delete layer", &CreateLevelManager::DeleteLayer, Tone::Alert);
  AddButton(layers, "ShowBoard", "Board", &CreateLevelManager::ShowBoard, Tone::Neutral, 130);
  m_PickButton = AddButton(layers, "PickElement", "Pick", {}, Tone::Neutral, 130);
  m_PickButton->onClick.Add(this, [this] { PickElement(!m_IsPicking); });

  const kit::Box modes = top.Row(kRowHeight, 10);
  // The setter and the flag must belong to the same mode. The flag is read at the click and its
  // opposite goes to the setter: with m_IsEdit on, a tap on Edit calls EditLevel(false), and
  // SetMode leaves all four flags off.
  const auto mode = [&](const char* name, const char* label, void (CreateLevelManager::*set)(bool),
                        bool CreateLevelManager::* flag) {
    kit::PushButton& button = AddButton(modes, name, label, {}, Tone::Neutral);
    // A second tap on the mode in force goes back to placing.
    button.onClick.Add(this, [this, set, flag] { (this->*set)(!(this->*flag)); });
    m_ModeButtons.emplace_back(button);
  };
  // RefreshModeButtons pairs the buttons with its own array by index, so these calls must keep its
  // order: edit, custom edit, select, erase.
  mode("EditLevel", "Edit", &CreateLevelManager::EditLevel, &CreateLevelManager::m_IsEdit);
  mode("CustomEdit", "Free", &CreateLevelManager::CustomEdit, &CreateLevelManager::m_CustomEdit);
  mode("SelectMode", "Select", &CreateLevelManager::SelectMode, &CreateLevelManager::m_IsSelectMode);
  mode("OnToggleEraseValueChange", "Erase", &CreateLevelManager::OnToggleEraseValueChange,
       &CreateLevelManager::m_IsErasing);

  // Stands clear of the dock, whose top is at 24 + 340 = 364.
  Node& fps = ui.Named("FPSDisplay")
                  .Pinned(Anchor::BottomRight, -24, 380)
                  .Sized(260, 40)
                  .Label({}, kit::Aligned(kit::Inked(kCaptionSize), TextAlign::Right))
                  .node;
  fps.Add<FPSDisplay>();
  m_ObjsOffOnSelectMode.emplace_back(fps);

  // The layer list, or the palette in its place.
  Node& dock = ui.Named("Dock").Pinned(Anchor::Bottom, 0, 24).Child("Dock", {kit::kContentWidth, kDockHeight});
  m_LayerList = dock.Child("LayerController").Stretched();
  m_LayerList->Build<LayerController>();
  // Starts hidden to match m_IsPicking, which starts false; PickElement then shows one of the two
  // and hides the other.
  m_GameElementsTable = dock.Child("GameElementsTable").Stretched().Hidden();
  BuildElementPalette(*m_GameElementsTable);
  // The dock goes as a whole, so the choice between list and palette inside it is kept until it
  // returns.
  m_ObjsOffOnSelectMode.emplace_back(dock);

  // Both panels take the dock's place at the bottom, so they start inactive and stay out of
  // m_ObjsOffOnSelectMode. SelectAt closes one before it sets up the other.
  m_SelectMode = ui.Named("m_SelectMode")
                     .Pinned(Anchor::Bottom, 0, 24)
                     .Child("m_SelectMode", {kit::kContentWidth, 300})
                     .Build<TrayBuilder>();
  m_SelectMode->node.SetActive(false);
  m_TraySpawnerBuilder = ui.Named("m_TraySpawnerBuilder")
                             .Pinned(Anchor::Bottom, 0, 24)
                             .Child("m_TraySpawnerBuilder", {kit::kContentWidth, 560})
                             .Build<TraySpawnerBuilder>();
  m_TraySpawnerBuilder->node.SetActive(false);
}

Node& CreateLevelManager::SpawnerOutline(Node& parent, Vec2 footprint) const {
  // Centred half a footprint behind the origin. A footprint of 2 by 3 gives a slab of 2.6 by 3.6
  // around z = -1.5, so the rim reaches from -3.3 to 0.3.
  Node& outline = parent.Child("Outline").At(0, 0.02f, -footprint.y / 2);
  const Vec3 size{footprint.x + 2 * kOutlineWidth, 0.1f, footprint.y + 2 * kOutlineWidth};
  outline.Add<Model>(
      Mesh(fmt::format("builder/spawner_outline{:.2f}", footprint.y), [size] { return Shape::Slab(size, 0.4f, 0, 4); }),
      Material{.color = kPicked, .unlit = true});
  return outline;
}

}  // namespace velmora
