/*
 * Clears elements that hold several trays. A glued pair rises as one body, is pulled apart and
 * detached, and loses its obstacles side by side; a roped pair is handled tray by tray through
 * ClearableTray; a spawner brings one tray out of its stack and then treats it as a plain tray.
 * The tap step fills clearPacks or clearPack, and ClearPacks and CoClearTray rely on that, so it
 * must run first.
 */
#include "boosters/wand/clearable_groups.h"

#include "boosters/wand/clearable_tray.h"
#include "obstacles/pack_glue.h"
#include "obstacles/spawn_tray.h"
#include "puzzle/tools.h"
#include "puzzle/tray/pack_coffee.h"

namespace velmora {
namespace {

/// How far each tray of a glued pair moves away from the other.
constexpr float kPullApart = 2;

ClearableTray& Clearable(const Handle<PackCoffee>& pack) { return *pack->node.Get<ClearableTray>(); }

}  // namespace

// ---- Glue

float ClearablePackGlue::FindNearestValue(float degrees) { return std::ceil(degrees / 90 - 0.5f) * 90; }

Routine ClearablePackGlue::CoAnimOnClickElement() {
  const auto glue = node.Get<PackGlue>();
  glue->ComeToRest();
  clearPacks = glue->Packs();
  co_await CoBounce();
}

Routine ClearablePackGlue::CoClearTray() {
  const auto glue = node.Get<PackGlue>();
  const float targetHeight = TargetHeight(*glue->Box());
  node.SetParent(nullptr);
  glue->Box()->SetEnabled(false);
  co_await CoBounce();

  Grow();
  if (glue->GetPackGlueType() != PackGlueType::fourSlots) {
    const Vec3 angles = node.Euler();
    // A turn of 100 gives ceil(1.11 - 0.5) * 90 = 90, and a tie such as 45 gives ceil(0) * 90 = 0.
    Tweens().Rotate(node, Vec3(angles.x, FindNearestValue(angles.y), angles.z), kRiseTime);
  }
  for (const auto& pack : clearPacks) pack->FadeShadow(0, kRiseTime);
  co_await Tweens().Move(node, Axis::Y, targetHeight, kRiseTime);

  StartTask(glue->CoPlayAnimAudioOnSelected());
  // The tray with the smaller z comes first and moves by -2, the other by +2, so they part instead
  // of crossing.
  std::ranges::sort(clearPacks, {}, [](const auto& pack) { return pack->node.LocalPosition().z; });
  for (const auto& pack : clearPacks) {
    pack->SetAbove(false);
    pack->ShowHideOutline(false);
    const float away = pack == clearPacks.front() ? -kPullApart : kPullApart;
    Tweens().MoveLocal(pack, Axis::Z, pack->node.LocalPosition().z + away, kRiseTime);
  }
  co_await Seconds(kRiseTime);
  // Settles any tween that is not quite done after the wait, before the trays leave the parent
  // that their local positions refer to.
  Tweens().Complete();

  std::vector<RoutineHandle> removals;
  for (const auto& pack : clearPacks) pack->node.SetParent(nullptr);
  for (const auto& pack : clearPacks) removals.push_back(StartTask(Clearable(pack).CoClearSubElement()));
  // The removals are all running already, so this waits only as long as the slowest one.
  for (RoutineHandle& removal : removals) co_await removal;
  glue->HideGlue();
}

// ---- Rope

void ClearableRopeTray::Select(PackCoffee& pack) {
  clearPacks = {pack, pack.linkedPack};
  pack.OnCompletePackRope();
}

Node& ClearableRopeTray::Target() const { return clearPacks.front()->node; }

Routine ClearableRopeTray::CoAnimOnClickElement() {
  // CoAnimOnClickElement would send a linked tray straight back to this rope, so the tray's own
  // bounce is called instead.
  for (const auto& pack : clearPacks) co_await Clearable(pack).CoAnimClickTray();
}

Routine ClearableRopeTray::CoClearTray() {
  KeepApart();
  for (const auto& pack : clearPacks) co_await Clearable(pack).CoClearTray();
}

// The trays grow as they rise, and must not grow into each other.
void ClearableRopeTray::KeepApart() const {
  const auto grown = [](const Handle<PackCoffee>& pack) {
    // A tray at scale 1 is measured 1.5 times as large, as it will be after Grow; one at scale 2
    // keeps its size.
    return Tools::ScaleBounds(pack->Box()->WorldBounds(),
                              Vec3(std::max(1.f, kClearedScale / pack->node.WorldScale().x)));
  };
  const auto overlap = Tools::ComputeBoundsPenetrationXZ(grown(clearPacks[0]), grown(clearPacks[1]));
  if (!overlap) return;
  Clearable(clearPacks[0]).overlapOffset = overlap->direction * overlap->distance / 2.f;
  Clearable(clearPacks[1]).overlapOffset = -overlap->direction * overlap->distance / 2.f;
}

// ---- Spawner

bool ClearableSpawnTray::CanClear() const { return node.Get<SpawnTray>()->PackCount() > 0; }

Routine ClearableSpawnTray::CoAnimOnClickElement() {
  const auto spawner = node.Get<SpawnTray>();
  // CanClear must have answered true before this, as the stack may not be empty here.
  clearPack = spawner->StackPack().back();
  spawner->TakePack(*clearPack);
  co_await Clearable(clearPack).CoAnimOnClickElement();
}

Routine ClearableSpawnTray::CoClearTray() {
  const auto spawner = node.Get<SpawnTray>();
  const BoxCollider& exit = spawner->BoxCheckOverlap();
  co_await Tweens().Move(clearPack, exit.node.Position() + kUp * TargetHeight(exit), kRiseTime);
  co_await Clearable(clearPack).CoClearTray();
  spawner->OnPackTaken();
}

}  // namespace velmora
