#pragma once

#include "core/element_color.h"
#include "core/prelude.h"

namespace velmora {

class PackCoffee;

/// The builder's properties panel for one tray: its ice and mystery box, its colours, and the layer it lies on.
class TrayBuilder final : public Component {
 public:
  void Build(Node& root);
  /// Shows the tray as it is, and edits it from now on.
  void Setup(PackCoffee& pack);
  void AddToColorList(ElementColor color);
  void SetupPackColor();
  void Close();

  const std::vector<ElementColor>& ColorList() const { return m_ColorList; }

 private:
  void OnColorToggle(ElementColor color, bool isOn);
  void RebuildLayerToggles();

  Handle<PackCoffee> m_Pack;
  Handle<Toggle> m_IsIce, m_IsMysteryBox;
  std::vector<std::pair<ElementColor, Handle<Toggle>>> m_ColorDatas;
  Handle<Node> m_LayerParents;
  std::vector<ElementColor> m_ColorList;
  int m_ColorCount = 1;
};

}  // namespace velmora
