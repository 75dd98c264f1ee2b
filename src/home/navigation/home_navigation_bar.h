#pragma once

#include <array>
#include <map>

#include "core/prelude.h"
#include "home/navigation/top_view.h"

namespace velmora {

class HomeItemTransition;
class NavigationToggleItem;

/// The bar of five tabs at the bottom of the home screen.
class HomeNavigationBar : public Component {
 public:
  using Pages = std::map<TopView, Handle<HomeItemTransition>>;

  /// What a page must keep clear at its bottom, the raised tab included.
  static constexpr float kClearance = 190;
  /// Shares of the bar's width: the selected tab's, and each other's.
  static constexpr float kActiveShare = 0.32f;
  static constexpr float kInactiveShare = 0.17f;

  /// A tab that is given no page stays locked.
  void Build(Node& root, const Pages& pages);

  /// Selects a tab, locked or not, if it has a page.
  void SetView(TopView view);
  NavigationToggleItem& Tab(TopView view) const { return *m_NavigationToggles.at(std::size_t(view)); }
  int LastIndex() const { return m_LastIndex; }
  /// Locked tabs stay as they are.
  void SetInteractable(bool interactable);
  void UnlockCollectionToggle();

  // ---- For the tabs

  void MoveIndicator(float positionX);
  /// Brings this page in from its tab's side, and pushes the last one out.
  void ActiveItem(HomeItemTransition& transition, int index);

 private:
  void OnStart() override;
  void OnLateUpdate() override;
  void SetupIndicatorWidth();
  /// A frame after the start, once the home panel has refreshed the events.
  Routine CoLockTabsLater();

  Handle<Node> m_Indicator;
  std::array<Handle<NavigationToggleItem>, kTabCount> m_NavigationToggles;

  Handle<HomeItemTransition> m_LastTransition;
  int m_LastIndex = int(TopView::HOME);
  Tween m_IndicatorMove;
  /// The width that the tabs were last fitted to.
  float m_Width = 0;
};

}  // namespace velmora
