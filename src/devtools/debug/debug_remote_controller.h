#pragma once

#include "ui/screens/screen_controller.h"

namespace velmora {

class SwitchToggleVelmora;

/// The developers' screen "DebugRemote": forces one of the shipped A/B groups, or goes back to the remote values, and
/// lists every configuration key with the value in force.
class DebugRemoteController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "DebugRemote";
  /// Longer values are cut to this many characters, the last three being dots.
  static constexpr std::size_t kLongestValue = 30;

  void Build(Node& root);
  void OnKeyBack() override;

  void OnToggleValueChanged(bool isOn);
  void OnGroupButtonTap(const Node& button);
  /// Lists the keys again.
  void Refresh();
  void UpdateData();
  static std::string Shorten(std::string_view text);

 private:
  void OnStart() override;
  /// A shown copy of the template, named by its index among the groups.
  void AddGroupButton(std::size_t index, const std::string& groupName);

  Handle<Toggle> m_ToggleUseRemoteConfig;
  /// The look of that toggle, which sets it without telling anyone.
  Handle<SwitchToggleVelmora> m_Switch;
  Handle<Label> m_AllValuesText;
  Handle<Node> m_GroupButtonTemplate;
  bool m_Inited = false;
};

}  // namespace velmora
