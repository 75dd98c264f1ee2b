#pragma once

#include "core/prelude.h"
#include "home/navigation/top_view.h"

namespace velmora {

class HomeController;
class HomeItemTransition;
class HomeNavigationBar;

/// One tab of the navigation bar. Selected, it widens, lifts its icon and shows its name; locked, it says why.
class NavigationToggleItem : public Component {
 public:
  void Build(Node& root, TopView view, ToggleGroup& group, Handle<HomeItemTransition> page);
  /// Leaves it unlocked if it has a page.
  void Setup(HomeNavigationBar& homeNavigationBar);

  void Select();
  /// With no level, it is "coming soon".
  void Lock(int unlockedLevel = 0);
  void Unlock();
  bool IsLock() const { return m_IsLock; }
  void ActiveToggle(bool isActive) { m_Toggle->SetInteractable(isActive); }

  /// The dot that asks for the player's attention; hidden at first.
  Node& Notify() const { return *m_Notify; }
  /// From the bar's left edge, while this tab is the selected one.
  float ActiveCenter() const { return m_ActiveWidth / 2 + m_InativeWidth * float(m_Index); }
  /// Takes the bar's present width, and ends any change of look at once.
  void FitToBar();

 private:
  void OnToggleValueChanged(bool value);
  void OnLockToggle();
  void ChangeLook(bool isOn);
  Routine DelayBetweenTap();

  Handle<Toggle> m_Toggle;
  Handle<Image> m_Icon;
  Handle<Label> m_Text;
  Handle<Node> m_LockButton;
  Handle<Node> m_Notify;
  Handle<HomeItemTransition> m_TargetPage;
  int m_Index = 0;

  Handle<HomeNavigationBar> m_HomeNavigationBar;
  Handle<HomeController> m_HomeController;
  bool m_LastIsOn = false;
  bool m_IsLock = false;
  int m_UnlockedLevel = 0;
  float m_ActiveWidth = 0;
  float m_InativeWidth = 0;
  Sequence m_Look;
};

}  // namespace velmora
