/*
 * Lays out the layer list and its rows from kit boxes, and makes a row for each layer that the
 * builder reports. LayerController::Build has to run first, since OnLayerCreated puts rows into
 * the content node that it stores. The handles that a row's Build fills are the ones that Setup,
 * OnSelected and OnClickToggle use later.
 */
#include "devtools/builder/color_data.h"
#include "devtools/builder/create_level_manager.h"
#include "devtools/builder/layer_controller.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kButtonHeight = 60;
constexpr float kSquare = 44;
constexpr float kPadTop = 12, kPadBottom = 16, kGap = 8;
// 12 + 60 + 8 + 44 + 16 = 140, so the list height below, two rows and one gap of 8, comes to 288.
constexpr float kRowHeight = kPadTop + kButtonHeight + kGap + kSquare + kPadBottom;
// Two rows at a time.
constexpr float kListHeight = 2 * kRowHeight + 8;
constexpr float kToggleHeight = 52;
constexpr float kCaptionSize = 26;

}  // namespace

void LayerController::Build(Node& root) {
  const kit::Box panel(root);
  const kit::Box column = panel.Column(8);
  column.Named("ShowHideLayer")
      .Sized(0, kToggleHeight)
      .Button(kit::Plain("Layers"), &LayerController::ShowHideLayer, kit::Tone::Neutral)
      .Caption()
      .SetFontSize(kCaptionSize);
  const kit::ScrollBox list = column.Named("m_Content").List(kListHeight, 8);
  m_Content = list.node;
  m_View = list.view.node;
  // The list stays hidden until a layer arrives or the button is pressed. The button sits outside
  // the view, so hiding the list does not hide it.
  m_View->SetActive(false);
}

void LayerController::OnLayerCreated(Node& layer) {
  m_View->SetActive(true);
  auto& row = kit::Box(*m_Content).Named(layer.Name()).Area(kRowHeight).node.Build<LayerDetail>();
  m_listButton.emplace_back(row);
  // Setup comes before the selection, because SelectLayer reads the row's m_objLayer to tell the
  // builder which layer to edit.
  row.Setup(layer);
  SelectLayer(row);
}

void LayerDetail::Build(Node& root) {
  m_Image = root.Add<Image>(m_ColorDeselected);
  m_Image->SetRadius(20);
  const kit::Box column = kit::Box(root).Stretched(12, kPadTop, 12, kPadBottom).Column(kGap);
  const kit::Box top = column.Row(kButtonHeight, 10);
  m_Button = top.Named("m_Button")
                 .Flexible()
                 .Sized(0, kButtonHeight)
                 .Button(
                     kit::Plain("Layer"),
                     [this] {
                       // The list is looked up at the click, so the row needs no stored link to
                       // its owner.
                       if (auto list = node.FindInParents<LayerController>()) list->SelectLayer(*this);
                     },
                     kit::Tone::Neutral);
  m_Button->Caption().SetFontSize(kCaptionSize);
  kit::PushButton& eye =
      top.Named("OnClickToggle").RoundButton(m_Eye1, &LayerDetail::OnClickToggle, kit::Tone::Neutral, kButtonHeight);
  m_TypeImg = eye.Icon();
  m_EyeClosed = kit::Box(eye.Face()).At(0, kButtonHeight * 0.075f).Icon("builder/eye_closed", kButtonHeight * 0.62f);
  // Matches the starting state Auto, in which the image shows; OnClickToggle keeps just one of the
  // two visible.
  m_EyeClosed->node.SetActive(false);
  top.Named("SetColor")
      .Sized(150, kButtonHeight)
      .Button(kit::Plain("Set colours"), &LayerDetail::SetColor, kit::Tone::Build)
      .Caption()
      .SetFontSize(kCaptionSize);

  // These toggles must exist before Setup runs, since RefreshColorToggle finds them by searching
  // below this node.
  m_AllColor = column.Named("m_AllColor").Row(kSquare, 14).node;
  for (const ElementColor color : kCupColors) {
    Toggle& toggle = AddColorSquare(kit::Box(*m_AllColor), color, kSquare);
    toggle.node.Add<ColorData>().Setup(color, toggle);
  }
}

void LayerDetail::OnSelected(bool isSelected) {
  m_Image->SetTint(isSelected ? m_ColorSelected : m_ColorDeselected);
  m_Button->SetTone(isSelected ? kit::Tone::Go : kit::Tone::Neutral);
}

}  // namespace velmora
