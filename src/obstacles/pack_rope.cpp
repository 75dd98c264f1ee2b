/*
 * Draws a rope between two trays, with a peg and a knot on each, and lights or dims it as the pair
 * is free or covered. Setup hangs the hooks under the trays, so they travel along, while the rope
 * stays on its own node, tied to the hooks' attachment points. It is built switched off and
 * appears with ShowRope. CheckAbove has both trays tested before it repaints, and does nothing
 * while IsComplete is set.
 */
#include "obstacles/pack_rope.h"

#include "boosters/wand/clearable_groups.h"
#include "obstacles/element_kinds.h"
#include "obstacles/looks.h"
#include "puzzle/tray/pack_coffee.h"

namespace velmora {
namespace {

constexpr Color kHemp = Color::Hex(0xf3d39a);
constexpr Color kHookBase = Color::Hex(0x7a4a26);
constexpr float kPegHeight = kObstacleCeiling - geometry::kTrayHeight;
constexpr float kSettleTime = 0.1f;
/// A free rope arches over whatever lies between its trays; a covered one keeps low.
constexpr float kArch = -0.13f;

}  // namespace

void RopeHook::Build(Node& root) {
  // Must stay the first child, because AttachmentPoint takes child 0. It lies at half the peg's
  // height, level with the knot.
  root.Child("Attachment").At(0, kPegHeight / 2, 0);
  m_Tray = root.Child("Base").Add<Model>(Mesh("rope_peg", [] {
    return Shape::Cylinder(0.46f, 0.07f, 12, 0.03f) + Shape::Cylinder(0.19f, kPegHeight, 10, 0.06f).Shaded(1.2f);
  }));
  m_Hook = root.Child("Knot").Add<Model>(
      Mesh("rope_knot", [] { return Shape::Torus(0.27f, 0.11f, 12, 5).At(0, kPegHeight / 2, 0); }));
}

void RopeHook::Setup(PackCoffee& tray) {
  // The parent is set first, since the stored pose is relative to the tray.
  node.SetParent(tray.tray);
  tray.RopeHookLocalTransform.ApplyTo(node);
}

void RopeHook::SetUpMaterial(bool noObstacleAbove) {
  m_Tray->material = ObstacleMaterial("Moc", kHookBase, noObstacleAbove);
  m_Hook->material = ObstacleMaterial("Rope", kHemp, noObstacleAbove);
}

void PackRope::Build(Node& root) {
  m_Rope = root.Add<Rope>(0.15f);
  m_Rope->SetEnabled(false);
  m_RopeHook1 = root.Child("Hook1").Build<RopeHook>();
  m_RopeHook2 = root.Child("Hook2").Build<RopeHook>();
  root.Add<ClearableRopeTray>();
  Paint(true);
}

void PackRope::Setup(PackCoffee& pack1, PackCoffee& pack2, Vec3 pack2Position, Quat pack2Rotation) {
  packs = {pack1, pack2};
  m_RopeHook1->Setup(pack1);
  m_RopeHook2->Setup(pack2);
  Node& from = m_RopeHook1->AttachmentPoint();
  Node& to = m_RopeHook2->AttachmentPoint();
  node.SetPosition((from.Position() + to.Position()) / 2.f);
  m_Rope->Tie(from, to);
  Tweens().After(kSettleTime, [second = Handle(pack2), pack2Position, pack2Rotation] {
    // The pose is set in full before the tray's rope data is set up from it.
    second->node.SetLocalRotation(pack2Rotation);
    second->node.SetLocalPosition(pack2Position);
    second->SetupRopeLocalTrasformData();
  });
}

std::vector<GameElementType> PackRope::GameElementTypes() {
  return KindsOfContainer(GameElementType::ROPE_TRAY, packs);
}

void PackRope::CheckAbove(bool isPlayEffect) { StartTask(CoCheckAbove(isPlayEffect)); }

Routine PackRope::CoCheckAbove(bool isPlayEffect) {
  for (const auto& pack : packs) {
    // IsComplete is read again for each tray and once more after the loop, because it can change
    // during a wait. A late result must not dim a rope that is already in the slot bar.
    if (pack && !IsComplete) co_await pack->coCheckAbove(isPlayEffect, true);
  }
  if (IsComplete) co_return;
  const bool covered = std::ranges::any_of(packs, [](const auto& pack) { return pack && pack->HasObstacleAbove; });
  if (covered) {
    Paint(false);
  } else {
    // Only a change from covered to free plays the effect. The flag starts false, so a first check
    // that finds the pair free counts as a change too.
    PackRopeActive(isPlayEffect && !noObstacleAbove);
  }
  noObstacleAbove = !covered;
}

void PackRope::PackRopeActive(bool isPlayEffect) {
  Paint(true);
  if (!isPlayEffect) return;
  for (const auto& pack : packs) {
    if (pack) pack->PackActive();
  }
}

void PackRope::Paint(bool lit) {
  m_Rope->material = ObstacleMaterial("Rope", kHemp, lit);
  // The outline is set after the material, which replaces the whole struct.
  m_Rope->material.outline = 0.05f;
  m_Rope->material.outlineColor = kObstacleInk;
  m_Rope->sag = lit ? kArch : 0;
  for (const auto& hook : {m_RopeHook1, m_RopeHook2}) {
    // After Setup the hooks belong to the trays and may be gone before the rope is.
    if (hook) hook->SetUpMaterial(lit);
  }
}

void PackRope::ShowRope() { m_Rope->SetEnabled(true); }

void PackRope::Select() {
  for (const Handle<PackCoffee>& pack : packs) {
    if (pack) pack->Select();
  }
}

void PackRope::DeSelect() {
  for (const Handle<PackCoffee>& pack : packs) {
    if (pack) pack->DeSelect();
  }
}

}  // namespace velmora
