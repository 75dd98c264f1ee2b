#pragma once

#include "core/prelude.h"

namespace velmora {

/// Rides on a tab of a kit::TabBar: shows the tab's content while it is selected, and can lock it. The content stays
/// active all the while.
class TabToggleItem : public Component {
 public:
  /// The default tab selects itself whenever the page is shown.
  void Build(Node& root, Node& content, bool isDefaultTab);
  /// Adds the padlock that a locked tab shows.
  Node& BuildLock(Callback onClick);

  void OnUnlocked(bool isUnlock);

 private:
  void OnEnable() override;
  void OnToggleValueChanged(bool value);

  Handle<Toggle> m_Toggle;
  Handle<Group> m_ContentItemList;
  Handle<Label> m_Text;
  Handle<Node> m_LockButton;
  bool m_IsDefaultTab = false;
};

}  // namespace velmora
