#pragma once

#include "core/element_color.h"
#include "puzzle/look/tray_meshes.h"

namespace velmora {

/// The places of a tray that share one colour. It shows either its lit face or its dark one, and for colour-blind
/// players the colour's symbol in every place of the lit face.
class Block final : public Component {
 public:
  void Build(Node& root, int places, BlockCut cut);

  int PlaceCount() const { return m_Places; }
  void SetColor(ElementColor color);
  void CheckAbove(bool dark);
  bool IsDark() const { return meshsUnder->node.IsActiveSelf(); }
  /// Shows or hides the symbols as the setting says.
  void SetColorBlindMode();
  /// Turns the symbols upright again after the tray has turned.
  void RefreshSymbolRotation();

 private:
  Handle<Model> meshsAbove, meshsUnder;
  /// Made when first needed.
  Handle<Node> m_Symbol;
  ElementColor m_Color = ElementColor::Green;
  int m_Places = 0;
};

}  // namespace velmora
