/*
 * Builds the duel scene in code: a camera rig, cliffs, bridges and the bomb in the world, then a
 * canvas of controls over them. It keeps handles to the parts that have to move or change later.
 * Whatever belongs to a side is stored in pairs, the player's at index 0 towards negative x and
 * the rival's at index 1 towards positive x. On the canvas later children cover earlier ones, so
 * the order of the blocks matters.
 */
#include "competitions/bomb_bridge/bomb_bridge.h"
#include "competitions/bomb_bridge/camera_shake.h"
#include "competitions/bomb_bridge/live_ops_bomb_bridge_controller.h"
#include "ui/kit/kit.h"
#include "ui/rewards/chest.h"

namespace velmora {
namespace {

constexpr Vec3 kBridgesAt{-0.5f, 13.4f, -1.7f};
constexpr float kBombTravel = 7.6f;
constexpr float kAvatarHeight = 3.2f, kAvatarReach = 6.6f;
constexpr Vec3 kRigStart{0, 19, -9};
constexpr Vec3 kCameraOffset{0, 3, -17};
constexpr float kCameraPitch = 12;
constexpr float kViewWidth = 21;

// The sphere of radius 0.75 is centred 0.75 up, so the mesh's origin is the bomb's lowest point
// and a node's position tells where the bomb stands.
Mesh BombMesh() {
  return Mesh("bomb_bridge_bomb", [] {
    return Shape::Sphere(0.75f, 12).At(0, 0.75f, 0) +
           Shape::Cylinder(0.28f, 0.3f, 10).At(0, 1.42f, 0).Colored(Color::Hex(0x8c5630)) +
           Shape::Tube({{0, 1.7f, 0}, {0.2f, 2.0f, 0}, {0.45f, 2.1f, 0}}, 0.06f, 5).Colored(Color::Hex(0xf6dcb2)) +
           Shape::Sphere(0.18f, 6).At(0.5f, 2.12f, 0).Colored(Color::Hex(0xffc929));
  });
}

Mesh CliffMesh() {
  return Mesh("bomb_bridge_cliff", [] {
    return Shape::RoundedBox({7, 14, 9}, 1.2f, 1).At(0, -14, 0) +
           Shape::Slab({7.2f, 0.5f, 9.2f}, 1.2f, 0.2f).Colored(Color::Hex(0x7fc35a));
  });
}

}  // namespace

void LiveOpsBombBridgeController::Build(Node& root) {
  // ---- The world
  Node& rig = root.Child("CameraRig");
  rig.SetPosition(kRigStart);
  rig.SetLocalEuler({10, 0, 0});
  m_Camera = rig;
  Node& eye = rig.Child("Camera");
  eye.SetLocalPosition(kCameraOffset);
  eye.SetLocalEuler({kCameraPitch, 0, 0});
  auto& camera = eye.Add<Camera>();
  // The distance is the length of the eye's offset, about 17.26, so the width of 21 is meant at
  // the rig's pivot and stays tied to it when the offset changes.
  camera.KeepInView({kViewWidth, 0}, glm::length(kCameraOffset));
  camera.SetBackground(Color::Hex(0x8fd0fb), Color::Hex(0xe6f6ff));
  // The bridges below are built with this shaker, so it has to exist before them. It sits on the
  // eye, which leaves the rig's position to the clip.
  m_Shake = eye.Add<CameraShake>();
  // The rig draws back to take in the result.
  m_CameraAnim = rig.Add<ClipPlayer>();
  m_CameraAnim->Add("BombBridgeEnd", 1).Position(rig, {{0, {0, 15.2f, -1.52f}}, {1, {0, 16, -4}, Ease::InOutQuad}});

  for (const float side : {-1.f, 1.f}) {
    Node& cliff = root.Child("Cliff");
    cliff.SetPosition(kBridgesAt + Vec3(side * 12.5f, -0.4f, 0));
    cliff.Add<Model>(CliffMesh(), Material{.color = Color::Hex(0xb47542), .gloss = 0.1f});
  }
  Node& bridges = root.Child("Bridges");
  bridges.SetPosition(kBridgesAt);
  m_Bridges.emplace_back(bridges.Child("PlayerBridge").Build<BombBridge>(-1, m_Shake));
  m_Bridges.emplace_back(bridges.Child("RivalBridge").Build<BombBridge>(1, m_Shake));

  Node& bomb = root.Child("Bomb");
  bomb.SetPosition({-0.5f, 14, -1.7f});
  bomb.Add<Model>(BombMesh(), Material{.color = Color::Hex(0x3a3440), .gloss = 0.6f});
  m_Bomb = bomb;
  // Both ends are measured from the bomb's place in the middle, so that has to be set before. With
  // x at -0.5 and a travel of 7.6 they lie at x -8.1 and 7.1; the avatars below get x -7.1 and
  // 6.1, and stand 3.2 higher.
  m_BombPos = {bomb.Position() - Vec3(kBombTravel, 0, 0), bomb.Position() + Vec3(kBombTravel, 0, 0)};
  m_PlayerPos = {bomb.Position() + Vec3(-kAvatarReach, kAvatarHeight, 0),
                 bomb.Position() + Vec3(kAvatarReach, kAvatarHeight, 0)};

  // ---- Over it
  Node& canvas = root.Child("Canvas");
  canvas.Add<Canvas>();
  const kit::Box ui = canvas.Child("UI").Stretched();
  const kit::Box top = ui.Pinned(Anchor::Top, 0, -24).Child("Top", {680, 120});
  top.Stretched().Ribbon("EVENT_NAME_BOMB_BRIDGE", kit::Tone::Alert);
  m_TutorialButton = ui.Named("Info")
                         .Pinned(Anchor::TopLeft, 20, -170)
                         .RoundButton("icons/info", &LiveOpsBombBridgeController::OnClickTutorial, kit::Tone::Video, 80)
                         .node;
  m_CloseButton =
      ui.Named("Close").Pinned(Anchor::TopRight, -20, -170).CloseButton(&LiveOpsBombBridgeController::OnKeyBack).node;
  m_RemainTimeText = ui.Pinned(Anchor::Top, 0, -180).TimerTag().Caption();

  // The player's side comes first: the clips below take index 0 for Side1 and index 1 for Side2.
  for (const char* name : {"PlayerSide", "RivalSide"}) m_AvatarParents.emplace_back(ui.Child(name));
  m_Anim = root.Add<ClipPlayer>();
  // The scale starts and ends at 1, and the last key falls on the clips' length of 0.5 s, so a
  // cheer leaves the avatar at its own size.
  const Keys<float> cheer{{0, 1}, {0.15f, 1.3f, Ease::OutQuad}, {0.3f, 0.95f}, {0.5f, 1}};
  m_Anim->Add("Side1 Win", 0.5f).Scale(*m_AvatarParents[0], cheer);
  m_Anim->Add("Side2 Win", 0.5f).Scale(*m_AvatarParents[1], cheer);

  const kit::Box finding = ui.At(0, 300).Child("Finding", {560, 90});
  finding.Stretched().Sprite({}, kit::kPaper).SetRadius(45);
  m_FindingText = finding.Stretched(20, 0, 20, 0).Label({}, kit::Inked(36));

  m_PlayButton = ui.Named("Play")
                     .Hidden()
                     .At(Anchor::Bottom, 0, 130)
                     .MainButton("PLAY", &LiveOpsBombBridgeController::OnClickPlayButton)
                     .node;
  // Invites to play while the duel waits for cups.
  m_PlayButtonAnim = m_PlayButton->Add<ClipPlayer>();
  // Equal first and last keys let the loop start over without a jump.
  m_PlayButtonAnim->Add("PlayButtonAnim", 1.3f)
      .Scale(*m_PlayButton, {{0, 1}, {0.65f, 1.08f, Ease::InOutSine}, {1.3f, 1, Ease::InOutSine}})
      .Looping();
  const kit::Box chestSpot = ui.At(Anchor::BottomLeft, 110, 300).Child("ChestSpot", Vec2(150));
  m_Chest = chestSpot.At(0, 0).Chest("icons/chest_red", 150);
  m_Chest->node.Scaled(0.7f);
  // The tap area covers the spot's full 150 units, while the chest in it is drawn at 0.7 of that,
  // 105.
  chestSpot.Stretched().TapArea(&LiveOpsBombBridgeController::OnChestTap);
  m_Balloons = chestSpot.At(Anchor::Top, 60, 20).Child("Previews");

  const kit::Box shield = ui.Hidden().Stretched().Child("Shield");
  m_Shield = shield.node.Add<Image>(kBlack);
  m_Shield->SetAlpha(0);
  shield.node.Add<PointerArea>();
  m_ClaimButton =
      shield.Named("Claim").At(0, -420).MainButton("BUTTON_CLAIM", &LiveOpsBombBridgeController::OnClickClaim).node;
  // A scale of zero keeps the button out of sight until something scales it up; the parts of the
  // win title below start the same way.
  m_ClaimButton->Scaled(0);

  // Over the shield, which darkens the bridges for the chest.
  m_ResultText = ui.Hidden().At(0, 330).Sized(640, 90).Label({}, kit::Outlined(56, kit::kGold));
  const kit::Box title = ui.At(0, 330).Child("WinTitle", {640, 220});
  for (const auto& [text, y] : {std::pair{"CONGRATULATIONS_TEXT", 40.f}}) {
    Node& part = title.At(0, y).Child("Part", {600, 120});
    kit::Box(part).Stretched().Ribbon(text, kit::Tone::Gold);
    part.Scaled(0);
    m_WinText.emplace_back(part);
  }
  Node& rays = title.At(0, -60).Child("Rays", Vec2(300));
  kit::Box(rays).Stretched().Rays(300, kit::kGold);
  rays.Scaled(0);
  m_WinText.emplace_back(rays);
}

}  // namespace velmora
