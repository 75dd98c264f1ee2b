/*
 * Builds the builder's colour squares and links each toggle to its layer row. A change of the
 * toggle goes through OnSelectToggle to the LayerDetail above, which is told the new state.
 */
#include "devtools/builder/color_data.h"

#include "devtools/builder/layer_controller.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

// The cups' own colours, as the board shows them.
Color Swatch(ElementColor color) {
  // Indexed by the enum's value with no range check, so the order and number of entries must match
  // ElementColor.
  static constexpr Color kColors[] = {Color::Hex(0x3fb950), Color::Hex(0xffc929), Color::Hex(0x9a5b36),
                                      Color::Hex(0xff8fc4), Color::Hex(0x9a5cf0), Color::Hex(0x35d3e0),
                                      Color::Hex(0xf04343), Color::Hex(0x2f74f0)};
  return kColors[static_cast<int>(color)];
}

constexpr float kMinHit = 72;

}  // namespace

Toggle& AddColorSquare(const kit::Box& row, ElementColor color, float size) {
  Node& cell = row.Child(std::string(ColorName(color)), Vec2(size));
  cell.Add<Image>(Swatch(color)).SetRadius(size * 0.22f);
  Node& tick = cell.Child("On").Stretched(size * 0.16f);
  tick.Add<Image>("icons/check");
  return cell.Add<Toggle>().SetMarks(tick).SetMinHitSize(kMinHit);
}

void ColorData::Setup(ElementColor color, Toggle& toggle) {
  m_Color = color;
  m_Toggle = toggle;
  // Looked up once, so the node must already be under its row here; without a row, toggling
  // reports to nobody.
  m_Layer = node.FindInParents<LayerDetail>();
  toggle.onChanged.Add(this, &ColorData::OnSelectToggle);
}

void ColorData::OnSelectToggle(bool isOn) {
  if (m_Layer) m_Layer->OnColorToggle(*this, isOn);
}

void ColorData::Refresh(const std::vector<ElementColor>& colors) {
  if (std::ranges::find(colors, m_Color) == colors.end()) return;
  // A colour already in the row is left alone. Nothing here switches a toggle off.
  if (m_Layer && m_Layer->HasColor(*this)) return;
  TurnOnToggle();
}

}  // namespace velmora
