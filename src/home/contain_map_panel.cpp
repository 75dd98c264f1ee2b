/*
 * Moves the shared map camera and slides a panel's controls in and out. BuildPanelRoot gathers the
 * handles that the camera methods use, so it has to run first. Moves, turns and changes of view
 * are separate tweens.
 */
#include "home/contain_map_panel.h"

#include "home/home_controller.h"
#include "home/widgets/move_ui.h"
#include "ui/rewards/reward_balloon.h"

namespace velmora {
namespace {

constexpr float kCameraMoveTime = 1;

}  // namespace

void ContainMapPanel::BuildPanelRoot(Node& root) {
  m_Input = root.Stretched().Add<Group>();
  m_HomeController = root.FindInParents<HomeController>();
  m_Camera = m_HomeController->MapCamera();
  // The angles to which ZoomOutItem returns, so they must be read before anything turns the
  // camera.
  originalEulerAngles = m_Camera->node.LocalEuler();
}

void ContainMapPanel::CameraZoomOut() {
  ZoomOutItem();
  Tweens().Move(m_Camera, m_CameraZoomOutOffset, kCameraMoveTime);
}

void ContainMapPanel::CameraZoomIn() {
  Tweens().Move(m_Camera, m_CameraZoomInOffset, kCameraMoveTime);
  TweenFieldOfView(m_FiewOfViewZoomIn);
}

void ContainMapPanel::ZoomInItem(const Node& mapItem) {
  const Vec3 from = m_Camera->node.Position();
  Tweens().Rotate(m_Camera, LookRotation(mapItem.Position() - from), kZoomTime);
  TweenFieldOfView(m_FiewOfViewZoomOut);
}

void ContainMapPanel::ZoomOutItem() {
  Tweens().RotateLocal(m_Camera, originalEulerAngles, kZoomTime);
  TweenFieldOfView(m_FiewOfViewZoomOut);
}

void ContainMapPanel::TweenFieldOfView(float degrees) {
  // Starts from the present view, so a zoom begun in the middle of another does not jump.
  Tweens().Value(m_Camera->FieldOfView(), degrees, kZoomTime, [this](float view) { m_Camera->SetFieldOfView(view); });
}

void ContainMapPanel::ShowRewardUnder(const Node& gift, const std::vector<InGameItem>& rewards) {
  Node& row = *gift.Parent();
  if (const Handle<Node> earlier = row.FindChild("RewardSpot")) earlier->Destroy();
  Node& spot = row.Child("RewardSpot");
  // Half the height down: a gift 80 high gets its spot 40 below its position.
  spot.SetPosition(gift.Position() - Vec3(0, gift.WorldRect().Height() / 2, 0));
  auto& balloon = spot.Child("RewardBalloon").Build<RewardBalloon>();
  balloon.PointUp();
  balloon.Init(rewards, BalloonMode::Right);
}

void ContainMapPanel::SlideIn() {
  // Otherwise the callback of an earlier slide out would still run on a panel that is back.
  m_SlideOutEnd.Kill();
  for (const auto& element : node.FindAllInChildren<MoveUI>(Inactive::Include)) element->MoveBackPosition();
}

void ContainMapPanel::SlideOut(Callback onGone) {
  for (const auto& element : node.FindAllInChildren<MoveUI>(Inactive::Include)) element->MoveToPosition();
  m_SlideOutEnd.Kill();
  // One timer stands for all the elements, so the callback comes once, even when there is no
  // MoveUI.
  m_SlideOutEnd = Tweens().After(MoveUI::kMoveTime, std::move(onGone));
}

}  // namespace velmora
