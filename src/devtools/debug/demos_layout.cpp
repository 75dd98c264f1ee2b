/*
 * Builds the "Demos" scene in one pass: a camera, the world objects, and a canvas with the UI
 * elements. Components that act on other nodes receive them through handles straight after being
 * added, so those nodes are made first or in between. Positions that a follower sets each frame
 * are not given here.
 */
#include "devtools/debug/demos.h"
#include "devtools/debug/fps_display.h"
#include "devtools/debug/storage_upload_panel.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

// Ten units from the plane z = 0, the same distance that the rope uses to place the pointer;
// change both together.
constexpr Vec3 kCameraPosition{0, 0, -10};
constexpr Color kCubeColor = Color::Hex(0xffa726);
constexpr Color kMarkerColor = Color::Hex(0x3f9cf5);
// Small because the marker is held one unit from the camera, where it looks as large as 0.4 would
// on the plane z = 0.
constexpr float kMarkerSize = 0.04f;

/// Swings from side to side, for a UI element to follow.
class Swing final : public Component {
  // Computed from the clock, not added up, so x stays between -1.5 and 1.5 at any frame rate.
  void OnUpdate() override { node.SetPosition({1.5f * static_cast<float>(std::sin(Time::Now())), -2.5f, 0}); }
};

}  // namespace

void BuildDemosScene() {
  Node& root = Node::Create("Demos");
  auto& camera = root.Child("Camera").At(kCameraPosition).Add<Camera>();
  camera.SetFieldOfView(60);
  camera.SetBackground(kit::kTable);

  Node& cube = root.Child("Cube").At(0, 1.5f, 0);
  cube.Add<Model>(Mesh("demos/cube", [] { return Shape::RoundedBox({2, 2, 2}, 0.2f); }), Material{.color = kCubeColor});
  root.Child("DTouch").Add<DTouch>().m_Cube = cube;
  root.Child("Rope").Add<Rope>();

  Node& canvas = root.Child("Canvas");
  canvas.Add<Canvas>();
  const kit::Box ui(canvas.Child("UI").Stretched());
  ui.Named("Title").Pinned(Anchor::Top, 0, -40).Sized(600, 60).Label(kit::Plain("Demos"), kit::Inked(44));
  // FPSDisplay looks for the label on its own node, so it is added to the node that Label returns.
  ui.Named("FPSDisplay")
      .Pinned(Anchor::TopRight, -24, -110)
      .Sized(300, 40)
      .Label({}, kit::Aligned(kit::Inked(26), TextAlign::Right))
      .node.Add<FPSDisplay>();

  // A world marker follows this tag, and the other tag follows a swinging ball.
  Node& tag = ui.Named("FollowedByObject").Pinned(Anchor::Left, 60, 200).Tag(kit::Plain("UI")).node;
  Node& marker = root.Child("ObjectFollowingUI");
  marker.Add<Model>(Mesh("demos/marker", [] { return Shape::Ellipsoid(Vec3(kMarkerSize), 4); }),
                    Material{.color = kMarkerColor});
  auto& followObject = root.Child("DemoObjectFollowUI").Add<DemoObjectFollowUI>();
  followObject.go = marker;
  followObject.ui = tag;

  Node& ball = root.Child("Ball");
  ball.Add<Swing>();
  ball.Add<Model>(Mesh("demos/ball", [] { return Shape::Ellipsoid(Vec3(0.5f), 6); }), Material{.color = kMarkerColor});
  Node& label = ui.Named("FollowingObject").Tag(kit::Plain("Ball")).node;
  auto& followUI = root.Child("DemoUIFollowObject").Add<DemoUIFollowObject>();
  followUI.go = ball;
  followUI.ui = label;

  // HandCursor deactivates its node on waking, so the icon is not seen until something activates
  // it.
  ui.Named("HandCursor").Icon("icons/hand", 96).node.Add<HandCursor>();
  // The component sits on a child, so disabling it deactivates that child and not the named box
  // around it.
  ui.Named("DeactivateOnDisable").Child("DeactivateOnDisable").Add<DeactivateOnDisable>();
  ui.Named("StorageUploadPanel")
      .Pinned(Anchor::Bottom, 0, 40)
      .Child("StorageUploadPanel", {kit::kContentWidth, 360})
      .Build<StorageUploadPanel>();
}

}  // namespace velmora
