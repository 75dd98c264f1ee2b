#pragma once

#include "config/items/in_game_item.h"
#include "home/contain_map_panel.h"

namespace velmora {

class BuildButton;
class BuildTutorial;
class Map;
class MapHolderController;
class RewardBalloon;
namespace kit {
class MeterBar;
class Plate;
class PushButton;
}  // namespace kit

/// The reward of the map being built, as the panel keeps it.
struct BuildItemData : InGameItemData {};

/// Where the player spends build tokens: holding the build button sends them flying into the part being built. It
/// closes by itself when the tokens run out, and a finished map pays its reward and makes way for the next.
class BuildPanel : public ContainMapPanel {
 public:
  static constexpr char TOKEN_FORMAT[] = "<voffset=-3><size=30><sprite=14></size></voffset>{0}";

  void Build(Node& root, Handle<MapHolderController> mapHolder);

  /// At home start-up, once the map is built.
  void Setup();
  void Show();
  void ClosePanel();
  bool IsShown() const { return node.IsActiveSelf(); }

  int CurrentTokenAmount() const { return m_CurrentTokenAmount; }
  bool IsMovingMap() const { return m_IsMovingMap; }

  /// One token's worth: the saved position, the wallet, the counters and the map all move on.
  void LayBrick();
  void SetBrickProgress();
  void ReduceBrickProgress();
  void SetTotalProgress();
  void SetupRibbon(const Map& map);
  void SetMapItemProgressPosition();
  void CheckMapProgress();
  /// Closes the panel once a map that still needs bricks has taken the last token.
  void CheckOutOfTokens();
  void ToggleCloseButton(bool interactable);
  void OpenTutorial(int index);
  void CloseTutorial();
  void ShowBuildReward();
  void PlayFireWork();
  /// The pop of a token that reaches its part.
  void PlayTokenLanding(Vec3 where);
  void LogTokenSpent();

  MapHolderController& MapHolder() const { return *m_MapHolderController; }
  BuildTutorial& Tutorial() const { return *m_BuildTutorial; }

 private:
  void BuildTop(Node& root);
  void BuildBottom(Node& root);
  void BuildFireWork(Node& root);

  void OnUpdate() override;
  void OnDisable() override;
  Routine CoOutOfTokens();
  Routine CoMapFinished();
  void ShowBuildControls(bool shown);

  Handle<MapHolderController> m_MapHolderController;
  Handle<Node> m_Title;
  Handle<Node> m_RibbonImage;
  Handle<Node> m_ProgressGroup;
  Handle<kit::MeterBar> m_TotalProgress;
  Handle<kit::MeterBar> m_BrickProgress;
  Handle<kit::PushButton> m_BuildButtonControl;
  Handle<BuildButton> m_BuildButton;
  Handle<kit::PushButton> m_CloseButton;
  Handle<kit::Plate> m_BuildMapItemProgress;
  Handle<Node> m_FireWork;
  Handle<BuildTutorial> m_BuildTutorial;
  Handle<Node> m_Gift;
  Handle<Node> m_CompleteParticle;
  Handle<Node> m_TokenLanding;

  BuildItemData m_CurrentMapReward;
  int m_TotalTokenAmount = 0;
  int m_CurrentTokenAmount = 0;
  bool m_IsMovingMap = false;
  bool m_DidUseAllToken = false;
  bool m_IsBuildPanelOn = false;
};

}  // namespace velmora
