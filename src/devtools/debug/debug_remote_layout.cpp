/*
 * Lays out the screen for choosing a group: the remote toggle, a row of group buttons and a
 * scrolling list of values. Build puts only a hidden template in the button row; AddGroupButton
 * adds the visible ones when the screen starts.
 */
#include "devtools/debug/debug_remote_controller.h"
#include "ui/kit/kit.h"
#include "ui/widgets/switch_toggle_velmora.h"

namespace velmora {
namespace {

constexpr Vec2 kGroupButton{200, 84};
constexpr float kTextSize = 26;

}  // namespace

void DebugRemoteController::Build(Node& root) {
  const kit::Page page(root, kit::Plain("DebugRemote"), &DebugRemoteController::OnKeyBack);
  page.close->node.SetName("OnKeyBack");
  const kit::Box column = page.Stretched(24, 16, 24, 24).Column(14);

  const kit::Box toggleRow = column.Named("UseRemote").Row(84, 14);
  toggleRow.Flexible().Label(kit::Plain("Use the remote values"), kit::Aligned(kit::Inked(32), TextAlign::Left));
  m_ToggleUseRemoteConfig =
      toggleRow.Named("m_ToggleUseRemoteConfig").Switch([this](bool isOn) { OnToggleValueChanged(isOn); });
  m_Switch = m_ToggleUseRemoteConfig->node.FindInParents<SwitchToggleVelmora>();

  const kit::Box groups = column.Named("Groups").Row(kGroupButton.y, 14);
  // AddGroupButton finds the row through this node's parent, so the template has to stay in the
  // row although it is never shown.
  m_GroupButtonTemplate = groups.Named("GroupButton")
                              .Sized(kGroupButton.x, kGroupButton.y)
                              .Hidden()
                              .Button(kit::Plain("Group"), {}, kit::Tone::Video)
                              .node;

  const kit::ScrollBox list = column.Named("Values").Flexible().List();
  m_AllValuesText =
      list.Named("m_AllValuesText").Label({}, kit::Aligned(kit::Wrapped(kit::Inked(kTextSize)), TextAlign::Left));
}

void DebugRemoteController::AddGroupButton(std::size_t index, const std::string& groupName) {
  const kit::Box groups(*m_GroupButtonTemplate->Parent());
  // OnGroupButtonTap parses this name back into the index, so it must remain a bare number.
  auto& button = groups.Named(std::to_string(index))
                     .Sized(kGroupButton.x, kGroupButton.y)
                     .Button(kit::Plain(groupName), {}, kit::Tone::Video);
  button.Caption().SetLiteral();
  // The action above is left empty because the handler needs the button's own node, which exists
  // only once the button is made.
  button.onClick.Add(this, [this, node = Handle<Node>(button.node)] { OnGroupButtonTap(*node); });
}

}  // namespace velmora
