/*
 * Edits one tray at a time through a short list of chosen colours. Setup copies the tray's state
 * into the panel, the colour toggles then change the list, and the tray is repainted only when the
 * list holds exactly as many colours as m_ColorCount asks for.
 */
#include "devtools/builder/tray_builder.h"

#include "devtools/builder/create_level_manager.h"
#include "puzzle/tray/pack_coffee.h"

namespace velmora {

// The panel starts from the tray's own colours every time, and sets its toggles without acting on them, so that
// opening it never repaints or moves the tray.
void TrayBuilder::Setup(PackCoffee& pack) {
  m_Pack = pack;
  m_IsIce->SetOnSilently(pack.m_IsIceBlock);
  m_IsMysteryBox->SetOnSilently(pack.m_IsMysteryBox);
  // Serves both as the cap on the chosen colours and as the number needed before a repaint.
  m_ColorCount = pack.IsMultiColorInPack() ? 2 : 1;
  m_ColorList.clear();
  for (const ElementColor color : pack.elementColors) {
    if (std::ranges::find(m_ColorList, color) == m_ColorList.end()) m_ColorList.push_back(color);
  }
  for (const auto& [color, toggle] : m_ColorDatas) {
    toggle->SetOnSilently(std::ranges::find(m_ColorList, color) != m_ColorList.end());
  }
  RebuildLayerToggles();
  node.SetActive(true);
}

void TrayBuilder::OnColorToggle(ElementColor color, bool isOn) {
  if (isOn) return AddToColorList(color);
  // Switching a colour off leaves the tray as painted until another colour fills the list again.
  std::erase(m_ColorList, color);
}

// A full list gives up its oldest colour: with room for two, A, B plus C becomes B, C. The toggle
// of A goes off silently, so that OnColorToggle does not run for it.
void TrayBuilder::AddToColorList(ElementColor color) {
  if (std::ssize(m_ColorList) >= m_ColorCount) {
    // A copy, since the erase below would otherwise compare against an element that it is itself
    // moving over.
    const ElementColor first = m_ColorList.front();
    const auto toggle = std::ranges::find(m_ColorDatas, first, &std::pair<ElementColor, Handle<Toggle>>::first);
    std::erase(m_ColorList, first);
    if (toggle != m_ColorDatas.end()) toggle->second->SetOnSilently(false);
  }
  m_ColorList.push_back(color);
  SetupPackColor();
}

void TrayBuilder::SetupPackColor() {
  if (!m_Pack || std::ssize(m_ColorList) != m_ColorCount) return;
  if (m_Pack->IsMultiColorInPack()) {
    m_Pack->SetColorFromEditor(m_ColorList);
  } else {
    m_Pack->SetColorFromEditor(m_ColorList.front());
  }
}

void TrayBuilder::Close() {
  m_Pack = nullptr;
  node.SetActive(false);
}

}  // namespace velmora
