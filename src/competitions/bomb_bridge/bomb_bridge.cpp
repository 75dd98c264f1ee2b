/*
 * Builds one side's bridge from primitive shapes, unfolds it plank by plank, colours it and blows
 * it apart. Build lays out nodes that the later calls find again through m_Pieces, ordered from
 * the middle outwards. Until the blast the planks are kinematic and stay where they are put;
 * Explosion hands each a velocity and a spin, and from then on PlankBody moves it by itself every
 * frame.
 */
#include "competitions/bomb_bridge/bomb_bridge.h"

#include "competitions/bomb_bridge/camera_shake.h"
#include "core/haptic_manager.h"

namespace velmora {
namespace {

constexpr float kGravity = 9.81f;
// The blast: its force, its reach and how much it lifts.
constexpr float kForce = 1200, kRadius = 15, kUpward = 12;
constexpr float kPlankMass = 60;
constexpr float kShakeTime = 1.5f;
constexpr float kVibration = 0.1f;
constexpr float kBuildTilt = 15, kBuildTime = 0.2f, kBuildInterval = 0.07f;
constexpr Vec3 kPlankSize{0.7f, 0.22f, 2.6f};

Mesh PlankMesh() {
  // Lowered by half its thickness, 0.11, so that the plank's top lies at height 0; the collider in
  // Build has the same shift and must keep it.
  return Mesh("bomb_bridge_plank", [] { return Shape::RoundedBox(kPlankSize, 0.06f, 1).At(0, -kPlankSize.y / 2, 0); });
}

Mesh VanMesh() {
  return Mesh("bomb_bridge_van", [] {
    const Shape body = Shape::RoundedBox({2.4f, 1.5f, 2.6f}, 0.3f, 1).At(0, 0.45f, 0);
    const Shape cabin = Shape::RoundedBox({1.1f, 0.9f, 2.4f}, 0.25f, 1).At(0.0f, 1.9f, 0).Colored(Color::Hex(0xfff6e6));
    const Shape wheel = Shape::Cylinder(0.4f, 0.3f, 10).Turned(90, 0, 0).Colored(Color::Hex(0x4a2616));
    return body + cabin + wheel.At(-0.7f, 0.4f, 1.35f) + wheel.At(0.7f, 0.4f, 1.35f) + wheel.At(-0.7f, 0.4f, -1.05f) +
           wheel.At(0.7f, 0.4f, -1.05f);
  });
}

Mesh RopeMesh(float length) {
  // The name carries the length in whole tenths, so 7.38 becomes 73, and ropes of clearly
  // different lengths get names of their own.
  return Mesh(fmt::format("bomb_bridge_rope_{}", int(length * 10)), [length] {
    const Shape rope = Shape::Tube({{0, 0.5f, 0}, {length * 0.5f, 0.1f, 0}, {length, 0.5f, 0}}, 0.06f, 6);
    return rope.At(0, 0, 1.25f) + rope.At(0, 0, -1.25f);
  });
}

}  // namespace

void PlankBody::Throw(Vec3 velocity, Vec3 spin) {
  isKinematic = false;
  m_Velocity = velocity;
  m_Spin = spin;
}

void PlankBody::OnUpdate() {
  if (isKinematic) return;
  const float delta = Time::Delta();
  // Velocity changes before position, so gravity already counts in the first frame. Nothing here
  // stops the fall: there is no ground, and isKinematic is not set back.
  m_Velocity.y -= kGravity * delta;
  node.SetPosition(node.Position() + m_Velocity * delta);
  node.SetLocalEuler(node.LocalEuler() + m_Spin * delta);
}

const std::array<Material, 2>& BombBridge::Materials() {
  static const std::array<Material, 2> kMaterials{
      Material{.name = "plank_player", .color = Color::Hex(0xc98a4e), .gloss = 0.2f},
      Material{.name = "plank_rival", .color = Color::Hex(0xe0584a), .gloss = 0.2f}};
  return kMaterials;
}

void BombBridge::Build(Node& root, float side, Handle<CameraShake> shake) {
  m_CameraShake = shake;
  ownMaterial = side < 0 ? 0 : 1;
  // The planks run from the middle outwards.
  m_Bridge = root.Child("Bridge");
  for (int i = 0; i < kPlanks; ++i) {
    Node& piece = root.Child(fmt::format("Plank{}", i));
    piece.SetLocalPosition({side * (0.45f + float(i) * kPlankStep), 0, 0});
    // The board must stay the first child: the unfolding and both colour methods reach it through
    // ChildAt(0), while the blast moves the piece around it.
    Node& board = piece.Child("Board");
    board.Add<Model>(PlankMesh(), Materials()[ownMaterial]);
    board.Add<BoxCollider>(kPlankSize, Vec3(0, -kPlankSize.y / 2, 0));
    piece.Add<PlankBody>();
    m_Pieces.emplace_back(piece);
  }
  const float length = float(kPlanks) * kPlankStep;
  Node& rope = root.Child("Rope");
  // The rope's mesh runs towards positive x on both sides. The left one therefore starts at its
  // far end, -7.58, and reaches -0.2; the right one runs from 0.2 to 7.58.
  rope.SetLocalPosition({side < 0 ? -length - 0.2f : 0.2f, 0, 0});
  rope.Add<Model>(RopeMesh(length), Material{.color = Color::Hex(0x8c5630), .gloss = 0.1f});
  m_Rope = rope;
  Node& van = root.Child("Van");
  van.SetLocalPosition({side * (length + 1.9f), -0.5f, 0});
  van.Add<Model>(VanMesh(), Material{.color = side < 0 ? Color::Hex(0x3f9cf5) : Color::Hex(0xf04343), .gloss = 0.45f});
  m_Van = van;
}

// Swings the boards up from -75 degrees to flat. A swing takes 0.2 seconds and the next starts
// after 0.07, so about three overlap. The routine ends after 9 * 0.07 = 0.63 seconds, a little
// before the last board lies flat at 0.76.
Routine BombBridge::CoStartAnim() {
  for (const auto& piece : m_Pieces) {
    Node& board = piece->ChildAt(0);
    board.SetActive(true);
    board.SetLocalEuler({kBuildTilt - 90, 0, 0});
    Tweens().RotateLocal(board, {0, 0, 0}, kBuildTime);
    co_await Seconds(kBuildInterval);
  }
}

void BombBridge::ShowBridge() {
  m_Van->SetActive(false);
  m_Bridge->SetActive(true);
}

void BombBridge::Explosion(Vec3 position) {
  m_Bridge->SetActive(true);
  m_Rope->SetActive(false);
  m_Van->SetParent(node.Parent());
  for (const auto& piece : m_Pieces) {
    // A blast that weakens with distance, lifted from below the centre, as a body of this mass takes it.
    const Vec3 away = piece->Position() - (position - Vec3(0, kUpward * 0.1f, 0));
    const float distance = glm::length(away);
    const float falloff = std::max(0.f, 1 - distance / kRadius);
    // A plank exactly at the centre has no direction, and dividing by zero would spoil its
    // position, so it goes straight up.
    const Vec3 direction = distance > 0 ? away / distance : Vec3(0, 1, 0);
    // Force over mass gives 20. At distance 3 the falloff is 0.8, so the factor is 20 * 1.2 = 24;
    // from 15 on the falloff is 0, and the 0.4 still throws the plank with 8.
    const Vec3 velocity = (direction + Vec3(0, 0.6f, 0)) * (kForce / kPlankMass) * (0.4f + falloff);
    const Vec3 spin{Random::Range(-360.f, 360.f), Random::Range(-180.f, 180.f), Random::Range(-360.f, 360.f)};
    piece->Get<PlankBody>()->Throw(velocity, spin);
  }
  if (m_CameraShake) {
    // Amount and time are written after the node is switched off and on, so whatever the switching
    // sets does not replace them.
    m_CameraShake->node.SetActive(false);
    m_CameraShake->node.SetActive(true);
    m_CameraShake->shakeAmount = 0.7f;
    m_CameraShake->shakeDuration = kShakeTime;
  }
  HapticManager::VibrateRepeat(kVibration, 0);
}

// The id indexes Materials() without a check, so it must be 0 or 1.
void BombBridge::ResetColor(int matId) {
  for (const auto& piece : m_Pieces) piece->ChildAt(0).Get<Model>()->material = Materials()[size_t(matId)];
}

void BombBridge::RefreshColor(const Node& piece) {
  const auto found = std::ranges::find_if(m_Pieces, [&](const auto& own) { return &own->ChildAt(0) == &piece; });
  if (found == m_Pieces.end()) return;
  // Plank 0, next to the middle, keeps its colour: a hit on it recolours 1 to 8, and a hit on
  // plank 4 recolours 4 to 8. Planks before the hit are left as they are, so a bomb moving back
  // needs ResetColor first.
  const size_t from = std::max<size_t>(found - m_Pieces.begin(), 1);
  for (size_t i = from; i < m_Pieces.size(); ++i)
    m_Pieces[i]->ChildAt(0).Get<Model>()->material = Materials()[1 - ownMaterial];
}

}  // namespace velmora
