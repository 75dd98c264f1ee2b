#pragma once

#include "core/prelude.h"
#include "home/navigation/home_navigation_bar.h"

namespace velmora {

class BuildPanel;
class MainPanel;
class MapHolderController;
class ViewPanel;

/// The root of the home scene: the 3D view of the map, the pages of the tabs and the bar that switches between them.
/// It greets the player with whatever is due, in a fixed order.
class HomeController : public Component {
 public:
  static constexpr char HOME_SCENE_NAME[] = "Home";
  /// Seconds at home between two times that the starter pack opens by itself.
  static constexpr int STARTERPACK_COOLDOWN_TIME = 1200;

  void Build(Node& root);

  /// The gate of every popup that opens by itself at home. It opens when the player is on the home tab and has seen
  /// all gains. Pass MainPanel::Gate() as the popup's add condition.
  bool CheckShowPopupCondition() const;

  void ShowCoinShop() { m_HomeNavigationBar->SetView(TopView::SHOP); }
  /// Leads the player to the league, if its tutorial or its results are due.
  void CheckShowLeague();
  void HideLeaderboardNotify() { m_LeaderboardNotify->SetActive(false); }

  /// Back from a level of the daily challenge: shows the calendar, and on it the day won or lost.
  void OpenDailyChallengeCalendarPopup(bool isWin = false, bool isPreFirstTry = true);
  /// The dot on the challenge tab.
  void CheckDCNoti(bool hasNoti) { m_DailyChallengeNotify->SetActive(hasNoti); }
  /// The scene was entered to show the calendar.
  bool GoToChallenge() const { return m_GoToChallenge; }

  void HideHomeActionBar(float time);
  void ShowHomeActionBar();
  /// The unlocked tabs and the main panel's buttons.
  void InteractableAllButtons(bool isActive);
  /// Another tab takes the screen: what a panel over the map hid comes back, also while it was on its way.
  void OnHomeTabLeft();
  /// The sky behind the map.
  void SetBackgroundColor(Color top, Color bottom) { m_Camera->SetBackground(top, bottom); }

  HomeNavigationBar& HomeNavigationBarComponent() const { return *m_HomeNavigationBar; }
  Camera& MapCamera() const { return *m_Camera; }
  MainPanel& GetMainPanel() const { return *m_MainPanel; }
  BuildPanel& GetBuildPanel() const { return *m_BuildPanel; }
  ViewPanel& GetViewPanel() const { return *m_ViewPanel; }
  MapHolderController& GetMapHolder() const { return *m_MapHolderController; }

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnASecondPassedOnForeground();
  void OfferStarterPack();
  Routine CoShowLeaderboard();
  Routine CoOpenDailyChallengeCalendar(bool isWin, bool isPreFirstTry);

  /// An empty page over the whole screen.
  Node& AddPage(HomeNavigationBar::Pages& pages, TopView view, std::string name);
  /// The page of a tab that a feature fills, which it builds into its page if it registered.
  void AddTabPage(HomeNavigationBar::Pages& pages, TopView view);

  Handle<Camera> m_Camera;
  Handle<Node> m_HomeCanvas;
  Handle<Node> m_HomePage;
  Handle<MainPanel> m_MainPanel;
  Handle<BuildPanel> m_BuildPanel;
  Handle<ViewPanel> m_ViewPanel;
  Handle<MapHolderController> m_MapHolderController;
  Handle<HomeNavigationBar> m_HomeNavigationBar;
  /// The bar's slide away or back: the later one takes over.
  Tween m_BarMove;
  Handle<Node> m_LeaderboardNotify;
  /// The pages that the features' tabs fill.
  std::map<TopView, Handle<Node>> m_TabPages;
  Handle<Node> m_DailyChallengeNotify;
  bool m_GoToChallenge = false;
};

}  // namespace velmora
