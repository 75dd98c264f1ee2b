#include "devtools/builder/layer_controller.h"

#include "devtools/builder/create_level_manager.h"
#include "ui/kit/widgets.h"

namespace velmora {

void LayerController::OnStart() {
  CreateLevelManager& builder = *CreateLevelManager::instance;
  builder.onLayerCreated.Add(this, &LayerController::OnLayerCreated);
  builder.onLayerDeleted.Add(this, &LayerController::OnLayerDeleted);
}

void LayerController::SelectLayer(LayerDetail& row) {
  const Handle<LayerDetail> previous = currentBtn;
  if (previous && previous.Get() != &row) previous->OnSelected(false);
  currentBtn = row;
  row.OnSelected(true);
  // The first selection only marks the row: the builder has already made that layer the current one.
  if (previous && previous.Get() != &row && row.m_objLayer) CreateLevelManager::instance->ChangeLayer(*row.m_objLayer);
}

void LayerController::OnLayerDeleted(Node& layer) {
  const auto found =
      std::ranges::find_if(m_listButton, [&](const auto& row) { return row->m_objLayer.Get() == &layer; });
  if (found == m_listButton.end()) return;
  const auto index = found - m_listButton.begin();
  const Handle<LayerDetail> row = *found;
  if (currentBtn == row) currentBtn = nullptr;
  m_listButton.erase(found);
  row->node.Destroy();
  if (m_listButton.empty()) return;
  LayerDetail& next = *m_listButton[index > 0 ? index - 1 : 0];
  currentBtn = next;
  next.OnSelected(true);
  if (next.m_objLayer) CreateLevelManager::instance->ChangeLayer(*next.m_objLayer);
}

void LayerController::ShowHideLayer() { m_View->SetActive(!m_View->IsActive()); }

void LayerController::ResetListButton() {
  for (const Handle<LayerDetail>& row : m_listButton) row->node.Destroy();
  m_listButton.clear();
  currentBtn = nullptr;
}

void LayerDetail::Setup(Node& layer) {
  m_objLayer = layer;
  m_Button->SetText(layer.Name());
  type = LayerDetailType::Auto;
  m_TypeImg->SetText("Auto");
}

void LayerDetail::OnSelected(bool isSelected) { m_Button->SetTone(isSelected ? kit::Tone::Go : kit::Tone::Neutral); }

void LayerDetail::OnClickToggle() {
  if (!m_objLayer) return;
  CreateLevelManager& builder = *CreateLevelManager::instance;
  switch (type) {
    case LayerDetailType::Auto:
      type = LayerDetailType::Hide;
      m_objLayer->SetActive(false);
      m_TypeImg->SetText("Hidden");
      break;
    case LayerDetailType::Hide:
      type = LayerDetailType::Show;
      m_objLayer->SetActive(true);
      m_TypeImg->SetText("Shown");
      builder.AutoShowLayer(true);
      break;
    case LayerDetailType::Show:
      type = LayerDetailType::Auto;
      m_objLayer->SetActive(true);
      m_TypeImg->SetText("Auto");
      builder.AutoShowLayer(false);
      break;
  }
}

}  // namespace velmora
