#pragma once

#include "core/prelude.h"

namespace velmora {

/// The player's name, as it stands, with a pencil that turns it into a one-line input. The end of the edit stores
/// whatever was typed, an empty name too.
class DisplayName : public Component {
 public:
  void Build(Node& root);

  void EnterEditMode(bool on);
  void EditButtonTap();
  void OnEndEdit(const std::string& text);

 private:
  void OnStart() override;
  void OnEnable() override;

  Handle<Label> m_NameText;
  Handle<TextInput> m_InputField;
  Handle<Node> m_EditButton;
};

}  // namespace velmora
