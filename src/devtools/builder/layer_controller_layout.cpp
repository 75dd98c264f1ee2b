#include "devtools/builder/create_level_manager.h"
#include "devtools/builder/layer_controller.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kRowHeight = 76;
constexpr float kListHeight = 260;
constexpr float kCaptionSize = 26;

}  // namespace

void LayerController::Build(Node& root) {
  const kit::Box panel(root);
  const kit::Box column = panel.Column(8);
  column.Named("ShowHideLayer")
      .Sized(0, 64)
      .Button(kit::Plain("Layers"), &LayerController::ShowHideLayer, kit::Tone::Neutral)
      .Caption()
      .SetFontSize(kCaptionSize);
  const kit::ScrollBox list = column.Named("m_Content").List(kListHeight, 8);
  m_Content = list.node;
  m_View = list.view.node;
  m_View->SetActive(false);
}

void LayerController::OnLayerCreated(Node& layer) {
  m_View->SetActive(true);
  auto& row = kit::Box(*m_Content).Named(layer.Name()).Area(kRowHeight).node.Build<LayerDetail>();
  m_listButton.emplace_back(row);
  row.Setup(layer);
  SelectLayer(row);
}

void LayerDetail::Build(Node& root) {
  const kit::Box row = kit::Box(root).Row(kRowHeight, 10);
  m_Button = row.Named("m_Button")
                 .Flexible()
                 .Button(
                     kit::Plain("Layer"),
                     [this] {
                       if (auto list = node.FindInParents<LayerController>()) list->SelectLayer(*this);
                     },
                     kit::Tone::Neutral);
  m_Button->Caption().SetFontSize(kCaptionSize);
  m_TypeImg = row.Named("m_TypeImg")
                  .Sized(170, kRowHeight)
                  .Button(kit::Plain("Auto"), &LayerDetail::OnClickToggle, kit::Tone::Video);
  m_TypeImg->Caption().SetFontSize(kCaptionSize);
}

}  // namespace velmora
