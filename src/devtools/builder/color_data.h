#pragma once

#include "core/element_color.h"
#include "core/prelude.h"

namespace velmora {

namespace kit {
class Box;
}

class LayerDetail;

/// One colour toggle of a layer row: on, its colour joins the row's colours, in the order they were switched on.
class ColorData final : public Component {
 public:
  void Setup(ElementColor color, Toggle& toggle);
  void OnSelectToggle(bool isOn);
  void TurnOnToggle() { m_Toggle->SetOn(true); }
  void TurnOffToggle() { m_Toggle->SetOn(false); }
  /// Switches it on when its colour is among these and it is not yet among the row's.
  void Refresh(const std::vector<ElementColor>& colors);

  ElementColor GetColor() const { return m_Color; }
  bool IsOn() const { return m_Toggle->IsOn(); }

 private:
  Handle<LayerDetail> m_Layer;
  Handle<Toggle> m_Toggle;
  ElementColor m_Color = ElementColor::Green;
};

/// A square in a cup colour that shows a tick while it is on: the builder's colour toggles.
Toggle& AddColorSquare(const kit::Box& row, ElementColor color, float size);

}  // namespace velmora
