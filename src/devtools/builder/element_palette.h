#pragma once

#include "core/prelude.h"

namespace velmora {

/// One entry of the builder's palette: the element template that it stands for, picked by its toggle.
class Toggle_Pack final : public Component {
 public:
  void Setup(std::string_view templateName, Toggle& toggle);

 private:
  void OnStart() override;
  void OnToggle(bool isOn);

  std::string m_Template;
  Handle<Toggle> m_Toggle;
};

/// Builds the palette of board elements into `root`, one entry at a time being picked.
void BuildElementPalette(Node& root);

}  // namespace velmora
