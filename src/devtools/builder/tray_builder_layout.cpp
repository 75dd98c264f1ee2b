/*
 * Builds the tray panel's controls and connects them to the tray's colours and layer. The flags
 * and colour squares are made once in Build, while the layer toggles are made anew from the
 * builder's layers each time Setup opens the panel.
 */
#include "devtools/builder/color_data.h"
#include "devtools/builder/create_level_manager.h"
#include "devtools/builder/tray_builder.h"
#include "levels/layer.h"
#include "puzzle/tray/pack_coffee.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kCell = 64;
constexpr float kRowHeight = 80;

Toggle& AddSwitch(const kit::Box& row, const char* label, const char* name) {
  row.Label(kit::Plain(label), kit::Inked(28));
  return row.Named(name).Switch();
}

}  // namespace

void TrayBuilder::Build(Node& root) {
  root.Add<Image>(kit::kPaper).SetRadius(28);
  root.Add<PointerArea>();
  const kit::Box panel(root);
  const kit::Box column = panel.Stretched(20, 16, 20, 16).Column(10);

  const kit::Box flags = column.Row(kRowHeight, 12);
  m_IsIce = AddSwitch(flags, "Ice", "m_IsIce");
  m_IsMysteryBox = AddSwitch(flags, "Mystery", "m_IsMysteryBox");
  flags.Named("CloseSelectMode")
      .Flexible()
      .Button(kit::Plain("Close"), &CreateLevelManager::CloseSelectMode, kit::Tone::Alert);
  // They show the tray's flags; the file's other tools set them.
  m_IsIce->SetInteractable(false);
  m_IsMysteryBox->SetInteractable(false);

  const kit::Box colors = column.Named("m_ColorDatas").Row(kCell, 12);
  for (const ElementColor color : kCupColors) {
    Toggle& toggle = AddColorSquare(colors, color, kCell);
    // The colour is captured by value, so each square still reports its own after the loop has
    // ended.
    toggle.onChanged.Add(this, [this, color](bool isOn) { OnColorToggle(color, isOn); });
    // Setup and AddToColorList go through these pairs to find the toggle of a colour.
    m_ColorDatas.emplace_back(color, toggle);
  }

  const kit::Box layers = column.Row(kCell, 12);
  layers.Label(kit::Plain("Layer"), kit::Inked(28));
  m_LayerParents = layers.Named("m_LayerParents").Flexible().Row(kCell, 10);
  // The group sits on the parent and so outlasts the toggles: RebuildLayerToggles destroys the
  // children and joins the new ones to the same group.
  m_LayerParents->Add<ToggleGroup>();
}

void TrayBuilder::RebuildLayerToggles() {
  m_LayerParents->DestroyChildren();
  CreateLevelManager& builder = *CreateLevelManager::instance;
  const kit::Box row(*m_LayerParents);
  const Handles<Node> layers = builder.AllLayer().Children();
  for (int index = 0; const Handle<Node>& layer : layers) {
    // The index is raised here, before the labels use it, so the first layer is shown as 1.
    Node& cell = row.Child(std::to_string(++index), Vec2(kCell));
    cell.Add<Image>(kit::kWell).SetRadius(14);
    const kit::Box face(cell);
    face.Label(kit::Plain(std::to_string(index)), kit::Inked(30));
    Node& on = cell.Child("On").Stretched();
    on.Add<Image>(kit::kBuild).SetRadius(14);
    kit::Box(on).Label(kit::Plain(std::to_string(index)), kit::Outlined(30));
    Toggle& toggle = cell.Add<Toggle>().SetMarks(on).SetMinHitSize(72);
    toggle.SetGroup(m_LayerParents->Get<ToggleGroup>());
    // Marks the layer that the tray lies on; a tray outside any layer marks none. The callback is
    // added only afterwards, so opening the panel moves nothing.
    if (m_Pack && m_Pack->node.FindInParents<Layer>() && &m_Pack->node.FindInParents<Layer>()->node == layer.Get()) {
      toggle.SetOnSilently(true);
    }
    // Acts only for the toggle switched on, so the one switched off in its place moves nothing.
    // Layer and builder are checked at the click, which can come long after the toggles were made.
    toggle.onChanged.Add(this, [layer](bool isOn) {
      if (isOn && layer && CreateLevelManager::instance) CreateLevelManager::instance->MovePack(*layer);
    });
  }
}

}  // namespace velmora
