#pragma once

#include "config/items/in_game_item.h"
#include "core/prelude.h"

namespace velmora {

class HomeController;

/// Base of the panels that take turns over the map. They share the camera, and their controls slide in and out.
class ContainMapPanel : public Component {
 public:
  static constexpr float m_FiewOfViewZoomOut = 26;
  static constexpr float m_FiewOfViewZoomIn = 29;
  static constexpr Vec3 m_CameraZoomOutOffset{-38.28f, 23.97f, 38.288f};
  static constexpr Vec3 m_CameraZoomInOffset = m_CameraZoomOutOffset;

  /// The view of the home tab.
  void CameraZoomOut();
  /// The view of a panel that opens over the map.
  void CameraZoomIn();
  /// Turns the camera to a part of the map.
  void ZoomInItem(const Node& mapItem);
  /// Turns back from whatever the camera was looking at.
  void ZoomOutItem();

 protected:
  static constexpr float kZoomTime = 0.6f;

  /// Call it first in Build. The panel lies somewhere below the home controller.
  void BuildPanelRoot(Node& root);
  void SetTakesInput(bool takesInput) { m_Input->SetInteractable(takesInput); }
  bool TakesInput() const { return m_Input->IsInteractable(); }
  /// These two move every MoveUI under the panel. A slide in drops the end of a slide out still under way.
  void SlideIn();
  void SlideOut(Callback onGone);
  void TweenFieldOfView(float degrees);
  /// The map's rewards in a bubble that hangs from the gift and moves with it, in place of the one shown before.
  static void ShowRewardUnder(const Node& gift, const std::vector<InGameItem>& rewards);

  Handle<HomeController> m_HomeController;
  Handle<Camera> m_Camera;

 private:
  Handle<Group> m_Input;
  Tween m_SlideOutEnd;
  Vec3 originalEulerAngles{0};
};

}  // namespace velmora
