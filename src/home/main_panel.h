#pragma once

#include "core/localized_key.h"
#include "home/contain_map_panel.h"

namespace velmora {

class HomeButton;
class NoAdsButton;
class PiggyBankButton;
class PlayButton;
class SpinButton;
namespace kit {
class PushButton;
}  // namespace kit

/// What the home tab shows over the map: the counters, the play button, and a column of feature buttons on each side.
/// Each time it is shown it plays what the player has gained, and only then lets the waiting popups open.
class MainPanel : public ContainMapPanel {
 public:
  /// The counters' bar along the top, and the middles of the lives and the coins in it, from its middle. A popup over
  /// home that shows counters of its own puts them here, over the dimmed ones.
  static constexpr float kTopBarHeight = 150;
  static constexpr float kLivesX = -118;
  static constexpr float kCoinsX = 126;

  void Build(Node& root);

  /// The add condition of a popup that opens by itself at home:
  ///   ScreenManager::Add<TipJarController>({.addCondition = MainPanel::Gate(), .waitUntilNoScreen = true});
  static std::function<bool()> Gate();
  bool CheckShowCondition() const;
  /// The gate, while the popup asking is the only screen that waits.
  bool CheckNoMoreScreenPending() const;
  bool IsDoneButtonProgressAnim() const { return isDoneButtonProgressAnim; }
  /// Shown and taking input: no panel over the map is open or on its way.
  bool IsResting() const { return node.IsActiveSelf() && TakesInput(); }

  /// Shows the panel and slides its controls and the navigation bar in.
  void Setup();
  /// Has every live event's button catch up with its event.
  void ActiveLiveOpsEvent();
  void RefreshPiggy();
  void RunButtonAnimationList();

  /// Slides the panel away and opens the build panel.
  void ShowBuildPanel();
  /// Opens the map viewer, or the build panel while there are tokens and bricks to lay.
  void ViewButtonTap(const TextId& viewBackButtonText);

  void ActiveBlockRayCastShield(bool active) { m_BlockRaycastShield->SetActive(active); }
  void SetButtonsInteractable(bool interactable) { m_Buttons->SetInteractable(interactable); }

 private:
  void BuildTopBar(Node& bar);
  void BuildColumns(Node& parent);
  void BuildMapControls(Node& parent);

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void OnPause() override { EndProgressSequence(); }
  void OnResume() override { m_HasResumed = true; }
  void OnASecondPassedOnForeground();

  /// Shown or not: the left column's from the top, then the right one's.
  Handles<HomeButton> HomeButtons() const;
  void RedrawButtons();
  /// What the events have waiting to be opened.
  void OpenWaitingScreens();
  void SetupPlayAndBuildButtons();
  Routine CoProgressSequence();
  /// Where the columns' shown buttons are drawn, with their tags, each with whether it is on the left.
  std::vector<std::pair<Rect, bool>> ShownColumnButtons() const;
  /// Shrinks the map, as far as it must, to stand clear of the columns beside it.
  void FitMapBetweenColumns();
  /// Narrows the play button, as far as it must, to stand clear of the buttons in its rows on either side.
  void FitPlayButtonBetweenColumns();
  void EndProgressSequence();

  Handle<Group> m_Buttons;
  Handle<PlayButton> m_PlayButton;
  Handle<kit::PushButton> m_BuildButton;
  Handle<Node> m_BuildNotify;
  Handle<kit::PushButton> m_ViewButton;
  Handle<PiggyBankButton> m_PiggyBankButton;
  Handle<NoAdsButton> m_NoAdsButton;
  Handle<SpinButton> m_SpinButton;
  Handle<Node> m_Columns[2];
  Handle<Node> m_BlockRaycastShield;

  RoutineHandle m_ProgressSequence;
  bool isDoneButtonProgressAnim = false;
  bool isInitialized = false;
  /// Seconds until midnight.
  int m_RemainTime = 0;
  /// Back from the background; the buttons catch up with the clock at the end of the frame.
  bool m_HasResumed = false;
};

}  // namespace velmora
