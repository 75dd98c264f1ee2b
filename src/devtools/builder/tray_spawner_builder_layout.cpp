/*
 * Builds the spawner panel and its rows. The panel's Build must come before Setup or AddTray, as
 * AddRow places rows in the content node made there, and each row is built before it is filled,
 * because TrayInfo::Setup writes to its dropdowns.
 */
#include "devtools/builder/create_level_manager.h"
#include "devtools/builder/tray_spawner_builder.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kRowHeight = 84;
constexpr float kCaptionSize = 26;

}  // namespace

void TrayInfo::Build(Node& root) {
  const kit::Box row = kit::Box(root).Row(kRowHeight, 8);
  m_DropdownType = row.Named("m_DropdownType").Flexible().Dropdown();
  m_DropdownColor1 = row.Named("m_DropdownColor1").Sized(150).Dropdown();
  m_DropdownColor2 = row.Named("m_DropdownColor2").Sized(150).Dropdown();
  m_ToggleIceTray = row.Named("m_ToggleIceTray").Switch();
  // Serves a kind picked by hand; TrayInfo::Setup sets the kind silently and calls the handler
  // itself.
  m_DropdownType->onChanged.Add(this, &TrayInfo::OnChangeType);
}

TrayInfo& TraySpawnerBuilder::AddRow(const PackCoffeeData* tray) {
  TrayInfo& row = kit::Box(*m_Content).Named("TrayInfo").Area(kRowHeight).node.Build<TrayInfo>();
  row.Setup(tray);
  // Rows are kept in the order they were added, which becomes the order of the saved queue and
  // makes the newest the one that RemoveTray takes.
  m_ListTrayInfo.emplace_back(row);
  return row;
}

void TraySpawnerBuilder::Build(Node& root) {
  root.Add<Image>(kit::kPaper).SetRadius(28);
  root.Add<PointerArea>();
  const kit::Box column = kit::Box(root).Stretched(16, 16, 16, 16).Column(10);
  const kit::Box buttons = column.Row(76, 10);
  // Gives the four buttons the same flexible width and caption size, so that they differ only in
  // name, label, action and tone.
  const auto add = [&](const char* name, const char* label, const kit::Action& action, kit::Tone tone) {
    buttons.Named(name).Flexible().Button(kit::Plain(label), action, tone).Caption().SetFontSize(kCaptionSize);
  };
  add("AddTray", "Add", &TraySpawnerBuilder::AddTray, kit::Tone::Go);
  add("RemoveTray", "Remove", &TraySpawnerBuilder::RemoveTray, kit::Tone::Build);
  add("SaveAndClose", "Save", &TraySpawnerBuilder::SaveAndClose, kit::Tone::Video);
  add("CloseSelectMode", "Close", &CreateLevelManager::CloseSelectMode, kit::Tone::Alert);
  m_Content = column.Named("m_Content").Flexible().List(0, 8).node;
}

}  // namespace velmora
