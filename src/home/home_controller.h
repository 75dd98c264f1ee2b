#pragma once

#include "collection/cards/collection_card_data.h"
#include "core/prelude.h"
#include "home/navigation/home_navigation_bar.h"

namespace velmora {

class BuildPanel;
class DailyChallengeController;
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

  // ---- The card album
  /// Lists a completed set for its reward screen, once.
  void AddSetRewardScreen(const CardSetData& set);
  /// Once no screen is left, shows the listed sets' reward screens on the HOME tab.
  void ShowCollectionCardSetRewardScreen();
  /// Opens the album's tab, with its how-it-works popup the first time.
  void FirstShowCollectionCardTutorial(bool isAutoShowTutorial);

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
  void OfferDailyLogin();
  Routine CoShowLeaderboard();
  Routine CoOpenDailyChallengeCalendar(bool isWin, bool isPreFirstTry);
  void ShowDailyChallengeNotify();
  Routine CoShowSetRewards();
  Routine coFirstShowCollectionCardTutorial(bool isAutoShowTutorial);

  /// An empty page over the whole screen.
  Node& AddPage(HomeNavigationBar::Pages& pages, TopView view, std::string name);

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
  Handle<DailyChallengeController> m_DailyChallenge;
  Handle<Node> m_DailyChallengeNotify;
  bool m_GoToChallenge = false;
  std::vector<CardSetData> m_SetDataCanClaimRewardList;
  bool m_CheckCallSetDataClaimRewardFunc = false;
};

}  // namespace velmora
