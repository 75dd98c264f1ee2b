/*
 * Turns a spawner's queue into rows of dropdowns and back. Setup reads the queue into one row per
 * tray, the rows can then be added, removed and changed without touching the spawner, and
 * SaveAndClose replaces the whole queue with what they describe. Close drops the rows unsaved.
 */
#include "devtools/builder/tray_spawner_builder.h"

#include "devtools/builder/create_level_manager.h"
#include "engine/base/enum_names.h"
#include "obstacles/spawn_tray.h"

namespace velmora {
namespace {

/// The places of each colour of a kind: two-colour kinds first and second, others all in the first.
std::pair<int, int> Counts(PackType type) {
  switch (type) {
    case PackType::halfHalf8: return {4, 4};
    // The split is uneven here, so the order of the colours matters: the first fills 2 places and
    // the second 4.
    case PackType::halfHalf6: return {2, 4};
    case PackType::halfHalf4: return {2, 2};
    default: return {PlaceCount(type), 0};
  }
}

}  // namespace

// The second dropdown's visibility is what records a two-coloured kind, so OnChangeType has to run
// whenever the kind is set.
bool TrayInfo::isMulticolor() const { return m_DropdownColor2->node.IsActive(); }

void TrayInfo::OnChangeType(int index) {
  // The list of kinds leaves out unKnows, so option 0 stands for the value 1. This holds while the
  // other kinds run on from 1 without gaps.
  m_DropdownColor2->node.SetActive(IsTwoColored(static_cast<PackType>(index + 1)));
}

PackCoffeeData TrayInfo::GetTrayInfo() const {
  const auto type = static_cast<PackType>(m_DropdownType->Value() + 1);
  const auto [first, second] = Counts(type);
  PackCoffeeData tray{.packType = type, .iceBlock = m_ToggleIceTray->IsOn()};
  // An express tray takes no colour of the lists: every place is the express one, as in the shipped levels. A tray
  // with no colour at all could not be built.
  if (IsExpress(type)) {
    tray.colors.assign(PlaceCount(type), ElementColor::ED);
    return tray;
  }
  // The option's index is used as the colour's value, so kElementColorNames has to follow the
  // order of the enum. For halfHalf6 with A and B the places come out as A, A, B, B, B, B.
  tray.colors.assign(first, static_cast<ElementColor>(m_DropdownColor1->Value()));
  if (isMulticolor())
    tray.colors.insert(tray.colors.end(), second, static_cast<ElementColor>(m_DropdownColor2->Value()));
  return tray;
}

void TrayInfo::Setup(const PackCoffeeData* tray) {
  std::vector<DropdownOption> colors, types;
  for (const std::string_view name : kElementColorNames) colors.push_back({std::string(name)});
  for (const PackType type : EnumValues<PackType>()) {
    if (type != PackType::unKnows) types.push_back({std::string(EnumName(type))});
  }
  m_DropdownColor1->SetOptions(colors);
  m_DropdownColor2->SetOptions(colors);
  m_DropdownType->SetOptions(types);
  const PackType type = tray ? tray->packType : PackType::fourSlots;
  m_DropdownType->SetValueSilently(static_cast<int>(type) - 1);
  // The silent set above does not call the handler, so it is called by hand to show or hide the
  // second colour.
  OnChangeType(static_cast<int>(type) - 1);
  if (!tray) return;
  m_ToggleIceTray->SetOnSilently(tray->iceBlock);
  if (!tray->colors.empty()) m_DropdownColor1->SetValueSilently(static_cast<int>(tray->colors.front()));
  // With no colours the test never runs, so front() is not reached on an empty list. A tray of one
  // colour finds no second and leaves that dropdown as it is.
  const auto second = std::ranges::find_if(tray->colors, [&](ElementColor c) { return c != tray->colors.front(); });
  if (second != tray->colors.end()) m_DropdownColor2->SetValueSilently(static_cast<int>(*second));
}

void TraySpawnerBuilder::Setup(SpawnTray& spawner) {
  Close();
  // Has to follow Close, which clears this handle along with the old rows.
  m_SpawnTray = spawner;
  for (const PackCoffeeData& tray : spawner.QueueRecords()) AddRow(&tray);
  node.SetActive(true);
}

void TraySpawnerBuilder::AddTray() { AddRow(nullptr); }

void TraySpawnerBuilder::RemoveTray() {
  if (m_ListTrayInfo.empty()) return;
  m_ListTrayInfo.back()->node.Destroy();
  m_ListTrayInfo.pop_back();
}

void TraySpawnerBuilder::SaveAndClose() {
  if (m_SpawnTray) {
    std::vector<PackCoffeeData> trays;
    for (const Handle<TrayInfo>& row : m_ListTrayInfo) trays.push_back(row->GetTrayInfo());
    m_SpawnTray->ReplaceQueue(trays);
  }
  CreateLevelManager::instance->CloseSelectMode();
}

void TraySpawnerBuilder::Close() {
  for (const Handle<TrayInfo>& row : m_ListTrayInfo) row->node.Destroy();
  m_ListTrayInfo.clear();
  m_SpawnTray = nullptr;
  node.SetActive(false);
}

}  // namespace velmora
