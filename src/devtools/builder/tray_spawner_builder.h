#pragma once

#include "core/prelude.h"
#include "levels/level_data.h"

namespace velmora {

class SpawnTray;

/// One tray of a spawner's queue in the builder's panel: its kind, one or two colours, and ice.
class TrayInfo final : public Component {
 public:
  void Build(Node& root);
  /// Shows the tray, or the first kind in the first colour.
  void Setup(const PackCoffeeData* tray);
  void OnChangeType(int index);
  bool isMulticolor() const;
  /// The tray that the row describes, with as many places of each colour as its kind has.
  PackCoffeeData GetTrayInfo() const;

 private:
  Handle<Dropdown> m_DropdownType, m_DropdownColor1, m_DropdownColor2;
  Handle<Toggle> m_ToggleIceTray;
};

/// The builder's properties panel for a tray spawner: the queue that it will push out, row by row.
class TraySpawnerBuilder final : public Component {
 public:
  void Build(Node& root);
  void Setup(SpawnTray& spawner);
  void AddTray();
  void RemoveTray();
  /// Puts the rows' trays in the spawner, and closes the panel.
  void SaveAndClose();
  void Close();

  const Handles<TrayInfo>& Rows() const { return m_ListTrayInfo; }

 private:
  TrayInfo& AddRow(const PackCoffeeData* tray);

  Handle<Node> m_Content;
  Handles<TrayInfo> m_ListTrayInfo;
  Handle<SpawnTray> m_SpawnTray;
};

}  // namespace velmora
