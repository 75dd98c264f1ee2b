#pragma once

#include <filesystem>

#include "core/prelude.h"
#include "levels/level_data.h"

namespace velmora {
namespace kit {
class PushButton;
}

class ErasePointer;
class Level;
class PackCoffee;
class PackPointer;
class TrayBuilder;
class TraySpawnerBuilder;

/// A marker on each square of the builder's grid, which dragged elements snap to.
class Tile final : public Component {};

/// The level builder, the developers' scene "LevelBuilder": opens a shipped level, takes its layers into the builder,
/// edits them, writes the level file back and plays it. No code loads the scene; `--scene LevelBuilder` opens it.
class CreateLevelManager final : public Component {
 public:
  static constexpr std::string_view SCENE_NAME = "LevelBuilder";
  static constexpr float LAYER_DISTANCE = 0.7f;
  /// Where the camera looks straight down from.
  static constexpr Vec3 cameraPosition{0, 20, 0};

  /// Where exports go: the game's own level folder unless a tool says otherwise.
  static inline std::filesystem::path exportFolder;

  /// Set while the builder's scene is open; trays and spawners ask it.
  static inline Handle<CreateLevelManager> instance;

  void Build(Node& root);

  // ---- Bound to the controls

  /// Opens entry `numLevel` of the level list into the scene, as its file holds it.
  void CreateLevel();
  /// Takes the layers of the opened level into the builder.
  void ImportLevel();
  /// Shows or hides the board under the tiles.
  void ShowBoard();
  void CreateNewLayer();
  void DeleteLayer();
  void ChangeLayer(Node& layer);
  void OnClickPlayTest();
  void OnClickExportLevel();
  // The modes: one at a time, or none for placing.
  void EditLevel(bool isOn);
  void CustomEdit(bool isOn);
  void SelectMode(bool isOn);
  void OnToggleEraseValueChange(bool isOn);
  /// Shows the palette of elements in place of the layer list, or the list again.
  void PickElement(bool isOn);
  /// Closes the properties panel and brings the camera back.
  void CloseSelectMode();
  /// Moves the tray last picked, with its glued pair or its rope partner, onto that layer.
  void MovePack(Node& layer);
  /// Moves the grid out of the way of a layer that is shown whatever it lies under, or back.
  void AutoShowLayer(bool isShow);
  /// A palette entry was picked: the pointer is asked for its template.
  void ChangePointerTemplate(std::string_view templateName);

  // ---- Asked by the board's elements

  /// Whether this node is part of the pointer's ghost, which is no element of the level.
  bool IsInPointer(const Node& element) const;
  /// The spawner-outline template: a red rim, hidden until picked, around a spawner body of this footprint whose
  /// front is at the parent's origin.
  Node& SpawnerOutline(Node& parent, Vec2 footprint) const;

  /// Writes the builder's layers, with the rest of the imported level, as the level file named by `m_LevelName`.
  /// False, with the reason on the screen, without an imported level, for a bad name or a failed write.
  void ExportLevel(bool& isExportComplete);

  Handle<Node> CurrentLayer() const { return m_CurrentLayer; }
  const Handles<Node>& ListLayer() const { return m_listLayer; }
  Node& AllLayer() const { return *m_AllLayer; }

  Signal<Node&> onLayerCreated, onLayerDeleted;

  bool IsErasing() const { return m_IsErasing; }
  PackPointer& Pointer() const { return *m_PackPointer; }
  ErasePointer& Eraser() const { return *m_ErasePointer; }
  Handle<Node> PackSelected() const { return m_PackSelected; }
  Handle<PackCoffee> PackMoved() const { return m_PackMoved; }

 private:
  void OnWake() override { instance = this; }
  Routine CoImportLevel();
  void OnUpdate() override;
  void MovePointer(Vec2 point);
  void SelectAt(Vec2 point);
  /// Shows `element` as picked in place of what `picked` held.
  static void Repick(Handle<Node>& picked, Handle<Node> element);
  void BeginDrag(Vec2 point);
  void Drag(Vec2 point);
  void EndDrag();
  void BeginTurn(Vec2 point);
  void Turn(Vec2 point);
  void EraseAt(Vec2 point);
  void SetMode(bool& mode, bool isOn);
  void RefreshModeButtons();
  void SetCurrentLayer(Node& layer);
  void ShowResult(const std::string& text, bool good);

  Handle<Node> m_Tilemap, m_Board, m_AllLayer, m_Camera, m_GameElementsTable, m_LayerList;
  Handle<PackPointer> m_PackPointer;
  Handle<ErasePointer> m_ErasePointer;
  Handle<TextInput> m_LevelName, m_NumLevel;
  Handle<Label> m_ExportResult;
  Handles<Node> m_listLayer;
  Handle<Node> m_CurrentLayer;
  /// The level whose layers the builder holds, for what the file keeps besides them.
  Handle<Level> m_ImportedLevel;
  double m_OpenedAt = -1;

  bool m_IsErasing = false, m_IsSelectMode = false, m_IsEdit = false, m_CustomEdit = false, m_IsDragging = false,
       m_IsRotating = false, m_IsPicking = false;
  /// The horizontal plane of the drag under way, by its height.
  float dragPlane = 0;
  Handle<Node> m_PackSelected;
  Handle<PackCoffee> m_PackMoved;
  Handle<Node> m_TargetTile;
  Handles<Node> m_ObjsOffOnSelectMode;
  /// What the properties panel shows, outlined: the tray, or the glued pair, rope or spawner that holds it.
  Handle<Node> m_GameElementSelected;
  Handle<TrayBuilder> m_SelectMode;
  Handle<TraySpawnerBuilder> m_TraySpawnerBuilder;
  Handles<kit::PushButton> m_ModeButtons;
  Handle<kit::PushButton> m_PickButton;
};

}  // namespace velmora
