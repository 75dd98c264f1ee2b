#pragma once

#include "core/prelude.h"

namespace velmora {

namespace kit {
class PushButton;
}

/// How a row of the layer list shows its layer.
enum class LayerDetailType { Auto, Hide, Show };

/// One row of the builder's layer list: the layer's name, which makes it the one being edited, and its visibility.
class LayerDetail final : public Component {
 public:
  void Build(Node& root);
  void Setup(Node& layer);
  void OnSelected(bool isSelected);
  /// Auto, then hidden, then shown with the grid out of the way, then Auto again.
  void OnClickToggle();

  Handle<Node> m_objLayer;
  LayerDetailType type = LayerDetailType::Auto;

 private:
  Handle<kit::PushButton> m_Button, m_TypeImg;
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
