/*
 * Keeps a list of rows in step with the builder's layers and turns clicks on a row into changes to
 * its layer. The builder's created and deleted events add and remove rows, and the current row
 * moves along with them. Each row keeps its own visibility state and an ordered list of the colour
 * toggles that are on; SetColor hands the colours of that list to the layer.
 */
#include "devtools/builder/layer_controller.h"

#include "devtools/builder/color_data.h"
#include "devtools/builder/create_level_manager.h"
#include "levels/layer.h"
#include "puzzle/tray/pack_coffee.h"
#include "ui/kit/widgets.h"

namespace velmora {

void LayerController::OnStart() {
  CreateLevelManager& builder = *CreateLevelManager::instance;
  builder.onLayerCreated.Add(this, &LayerController::OnLayerCreated);
  builder.onLayerDeleted.Add(this, &LayerController::OnLayerDeleted);
}

// Clicking the current row again only repaints its mark, since both tests ask for a different
// previous row; without them the builder would be asked to change layer once more.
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
  // The index is taken before the erase, which invalidates `found`. The row above takes over, or
  // the new first row when the top one goes: of three rows, deleting index 2 selects index 1, and
  // deleting index 0 selects the row that was at 1.
  const auto index = found - m_listButton.begin();
  // A copy, because the list's own handle goes with the erase and the node still has to be
  // destroyed.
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
  // With no previous row, the next SelectLayer counts as a first selection and does not call
  // ChangeLayer.
  currentBtn = nullptr;
}

void LayerDetail::Setup(Node& layerObject) {
  m_objLayer = layerObject;
  layer = layerObject.Get<Layer>();
  m_Button->SetText(layerObject.Name());
  type = LayerDetailType::Auto;
  RefreshColorToggle();
}

void LayerDetail::OnClickToggle() {
  if (!m_objLayer) return;
  CreateLevelManager& builder = *CreateLevelManager::instance;
  // `type` is the state from before the click, so each case sets up the one that follows it. The
  // builder is told only on entering Show and on leaving it.
  switch (type) {
    case LayerDetailType::Auto:
      type = LayerDetailType::Hide;
      m_objLayer->SetActive(false);
      m_TypeImg->node.SetActive(false);
      break;
    case LayerDetailType::Hide:
      type = LayerDetailType::Show;
      m_objLayer->SetActive(true);
      m_TypeImg->node.SetActive(true);
      m_TypeImg->SetPicture(m_Eye);
      builder.AutoShowLayer(true);
      break;
    case LayerDetailType::Show:
      type = LayerDetailType::Auto;
      m_objLayer->SetActive(true);
      m_TypeImg->node.SetActive(true);
      m_TypeImg->SetPicture(m_Eye1);
      builder.AutoShowLayer(false);
      break;
  }
  // Hidden, the button shows a shut eye in place of the image.
  m_EyeClosed->node.SetActive(!m_TypeImg->node.IsActive());
}

// Gathers each colour once, in the order first met: trays of A, B, A and then B, C give A, B, C.
// Without a layer the toggles get an empty list.
void LayerDetail::RefreshColorToggle() {
  std::vector<ElementColor> colors;
  if (m_objLayer) {
    for (const Handle<PackCoffee>& tray : m_objLayer->FindAllInChildren<PackCoffee>(Inactive::Include)) {
      for (const ElementColor color : tray->elementColors) {
        if (std::ranges::find(colors, color) == colors.end()) colors.push_back(color);
      }
    }
  }
  for (const Handle<ColorData>& toggle : m_AllColor->FindAllInChildren<ColorData>(Inactive::Include)) {
    toggle->Refresh(colors);
  }
}

void LayerDetail::OnColorToggle(ColorData& toggle, bool isOn) {
  // Erasing first keeps a toggle from being listed twice, and sends one that is switched on again
  // to the end: A, B becomes B, A after A goes off and on.
  std::erase(ListColorData, Handle<ColorData>(toggle));
  if (isOn) ListColorData.emplace_back(toggle);
}

bool LayerDetail::HasColor(const ColorData& toggle) const {
  return std::ranges::any_of(ListColorData, [&](const Handle<ColorData>& listed) { return listed.Get() == &toggle; });
}

std::vector<ElementColor> LayerDetail::Colors() const {
  std::vector<ElementColor> colors;
  for (const Handle<ColorData>& toggle : ListColorData) {
    if (toggle) colors.push_back(toggle->GetColor());
  }
  return colors;
}

void LayerDetail::SetColor() {
  if (layer) layer->SetupPackWithColors(Colors());
}

}  // namespace velmora
