#pragma once

#include "core/localized_key.h"
#include "home/contain_map_panel.h"

namespace velmora {

class Map;
class MapHolderController;
namespace kit {
class MeterBar;
class PushButton;
}  // namespace kit

/// The map viewer: the player pages through every map, the one still to come too, and comes back to the current one.
class ViewPanel : public ContainMapPanel {
 public:
  static constexpr float kMoveTime = 0.5f;

  void Build(Node& root, Handle<MapHolderController> mapHolder);

  void Setup(const TextId& backButtonText);
  void MoveMapHolder(int incrementValue);
  void MoveBackToCurrentMap();
  /// Gone at once, with the current map back in its place; nothing when it is not open.
  void CloseAtOnce();
  void SetupRibbon(const Map& map);
  void SetupProgressBar();
  void ShowBuildReward();

  int CurrentViewIndex() const { return m_CurrentViewIndex; }
  bool IsMoveComplete() const { return m_IsMoveComplete; }

 private:
  Routine CoMoveMapHolder();
  Routine CoMoveBackToCurrentMap();
  void SetupArrows();
  void ShowSky(const Map& map);

  Handle<MapHolderController> m_MapHolderController;
  Handle<Label> m_Title;
  Handle<kit::PushButton> m_NextButton;
  Handle<kit::PushButton> m_PreviousButton;
  Handle<kit::PushButton> m_BackButton;
  Handle<Node> m_ProgressGroup;
  Handle<kit::MeterBar> m_TotalProgressImage;
  Handle<Node> m_Gift;

  int m_CurrentViewIndex = 0;
  bool m_IsMoveComplete = true;
  bool m_IsClosingPanel = false;
};

}  // namespace velmora
