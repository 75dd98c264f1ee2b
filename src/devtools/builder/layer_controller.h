#pragma once

#include "core/element_color.h"
#include "core/prelude.h"

namespace velmora {

namespace kit {
class PushButton;
}

class ColorData;
class Layer;

/// How a row of the layer list shows its layer.
enum class LayerDetailType { Auto, Hide, Show };

/// One row of the builder's layer list: the layer's name, which makes it the one being edited, its visibility, and the
/// colours that the designer gives it.
class LayerDetail final : public Component {
 public:
  void Build(Node& root);
  void Setup(Node& layer);
  void OnSelected(bool isSelected);
  /// Auto, then hidden, then shown with the grid out of the way, then Auto again.
  void OnClickToggle();
  /// Switches on the colours of the layer's trays, hidden ones and those in spawners too.
  void RefreshColorToggle();
  /// The layer's colours become those switched on, in the order they were.
  void SetColor();

  void OnColorToggle(ColorData& toggle, bool isOn);
  bool HasColor(const ColorData& toggle) const;
  std::vector<ElementColor> Colors() const;

  Handle<Node> m_objLayer;
  Handle<Layer> layer;
  LayerDetailType type = LayerDetailType::Auto;

 private:
  /// The visibility image's sprites: shown whatever lies above, and shown as the builder decides.
  Picture m_Eye = "builder/eye", m_Eye1 = "builder/eye_auto";
  Color m_ColorSelected = Color::Hex(0xdcf3c8), m_ColorDeselected = Color::Hex(0xfff6e6);
  Handle<kit::PushButton> m_Button;
  Handle<Image> m_Image, m_TypeImg, m_EyeClosed;
  Handle<Node> m_AllColor;
  Handles<ColorData> ListColorData;
};

/// The builder's list of layers, which follows the layers as they are made, imported and deleted.
class LayerController final : public Component {
 public:
  void Build(Node& root);
  void SelectLayer(LayerDetail& row);
  /// Shows the list when hidden and hides it when shown.
  void ShowHideLayer();
  void ResetListButton();

  const Handles<LayerDetail>& Rows() const { return m_listButton; }
  Handle<LayerDetail> Current() const { return currentBtn; }

 private:
  void OnStart() override;
  void OnLayerCreated(Node& layer);
  void OnLayerDeleted(Node& layer);

  Handle<Node> m_Content, m_View;
  Handles<LayerDetail> m_listButton;
  Handle<LayerDetail> currentBtn;
};

}  // namespace velmora
