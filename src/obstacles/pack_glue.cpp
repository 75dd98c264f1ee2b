/*
 * Runs a group of glued trays as one piece, with one box for taps and one shared answer to whether
 * it is covered. A tap goes from Selected to CoSeparate, which claims a slot for each tray, lifts
 * the group, pulls the trays apart and sends them off. The emptied group stays behind at its old
 * place with its glue hidden, until ShowGlue joins it again. During the lift and the pull,
 * isSepareting holds off further taps and cover checks.
 */
#include "obstacles/pack_glue.h"

#include "core/audio_manager.h"
#include "core/haptic_manager.h"
#include "obstacles/element_kinds.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/controller/queue_puzzle_coffee_controller.h"
#include "puzzle/list_coffee_pack_controller.h"
#include "puzzle/slots/slot.h"
#include "puzzle/tray/pack_coffee.h"

namespace velmora {
namespace {

constexpr float kLiftHeight = 6;
constexpr float kLiftTime = 0.25f;
constexpr float kSeparateTime = 0.5f;
constexpr float kPullDistance = 0.55f;
constexpr float kFlightInterval = 0.1f;

ListCoffeePackController& Board() { return GameController::instance->Board(); }

}  // namespace

// Build must have run, since it fills the list of trays that this loop goes through.
void PackGlue::Init(const PackGlueData& data) {
  data.trans.ApplyTo(node);
  for (int i = 0; i < std::ssize(packs); ++i) {
    const PackCoffeeData member = data.Member(i);
    PackCoffee& pack = *packs[i];
    pack.InitInsidePackGlue(member.colors, *m_AnimationObject);
    pack.m_PackGlue = this;
    pack.m_IsIceBlock = member.iceBlock;
    pack.m_IceCount = member.iceCount;
    pack.m_IsMysteryBox = member.mysBox;
    pack.m_IsKey = member.isKey;
    pack.m_IsLocked = member.isLocked;
    pack.m_LockCount = member.lockCount;
    pack.ChangeKeyLockType(member.keyLockType);
  }
  EnableBoundColliderAndDisablePacksCollider(true);
}

// Destroyed trays are skipped, so the result is null when the given tray is the last one left.
Handle<PackCoffee> PackGlue::GetRemainingPack(const PackCoffee& tray) const {
  const auto found = std::ranges::find_if(packs, [&](const auto& pack) { return pack && pack != &tray; });
  return found == packs.end() ? nullptr : *found;
}

std::vector<GameElementType> PackGlue::GameElementTypes() {
  return KindsOfContainer(GameElementType::STICKING_TRAY, packs);
}

// The two kinds of box are set opposite to each other, so that a tap finds either the group or a
// single tray.
void PackGlue::EnableBoundColliderAndDisablePacksCollider(bool isEnable) {
  m_BoxCollider->SetEnabled(isEnable);
  for (const auto& pack : packs) pack->m_BoxCollider->SetEnabled(!isEnable);
}

bool PackGlue::AreAllPacksReady() const {
  // A destroyed tray counts as not ready, so a group that has lost one can no longer move as a
  // group.
  return std::ranges::all_of(packs, [](const auto& pack) { return pack && pack->IsReady(); });
}

bool PackGlue::CanMove() const { return Board().FreeSlotCount() >= std::ssize(packs) && AreAllPacksReady(); }

void PackGlue::Selected() {
  if (isSepareting) return;
  if (CanMove()) {
    StartTask(CoSeparate());
  } else {
    Refuse();
  }
}

Routine PackGlue::CoSeparate() {
  GameController& game = *GameController::instance;
  isSepareting = true;
  HapticManager::Vibrate();
  AudioManager::PlaySfx("Box");
  m_BoxCollider->SetEnabled(false);
  ComeToRest();
  game.QueuePuzzleCoffee().CancelCheckLose();

  // The slots are claimed before anything moves, so that a tap during the lift cannot take them.
  Handles<Slot> slots;
  // Slots are stored in the order of the trays; the loops below pair them by index.
  for (const auto& pack : packs) slots.push_back(Board().AddPackToListCurrent(*pack));

  // Counts the group as flying until its trays have their own flights. No return may come between
  // this and the decrement at the end.
  ++game.m_TotalObjIsFlying;
  const Vec3 home = node.LocalPosition();
  const Vec3 lifted = node.Position() + kUp * kLiftHeight;
  Tweens().Scale(m_AnimationObject, 1.2f, 0.1f);
  co_await Tweens()
      .Path(node, {lifted, (lifted + slots.front()->node.Position()) / 3.f}, kLiftTime)
      .Eased(Ease::Linear);

  StartTask(CoPlayAnimAudioOnSelected());
  for (const auto& pack : packs) {
    // The sign of z tells which way is outward: a tray at 1.5 goes to 2.05, one at -1.5 to -2.05.
    const float z = pack->node.LocalPosition().z;
    Tweens().MoveLocal(pack, Axis::Z, z + std::copysign(kPullDistance, z), 0.3f).Eased(Ease::InOutBack);
  }
  co_await Seconds(kSeparateTime);

  // The empty group goes home before the trays set off, ready for an undo however soon that comes.
  for (size_t i = 0; i < packs.size(); ++i) packs[i]->node.SetParent(slots[i]->node);
  m_AnimationObject->SetLocalScale(1.f);
  node.SetLocalPosition(home);
  HideGlue();
  isSepareting = false;
  for (size_t i = 0; i < packs.size(); ++i) {
    packs[i]->MoveToPackSlot(*slots[i], static_cast<float>(i) * kFlightInterval, i == 0, i == 1);
  }
  --game.m_TotalObjIsFlying;
}

void PackGlue::Refuse() {
  // With all trays ready, only a lack of slots can have stopped the move, so a slot shows the
  // warning. Otherwise the shake alone answers.
  if (AreAllPacksReady()) {
    if (const auto slot = Board().FindRemainSlot()) slot->Waring();
  }
  // The running shake is finished first, so that quick taps do not start a new one from a tilted
  // pose.
  packGlueShake.Complete();
  packGlueShake = Tweens().ShakeRotation(m_AnimationObject, Vec3(10), 0.1f, {.vibrato = 30});
}

void PackGlue::ComeToRest() {
  packGlueShake.Complete();
  // A killed punch leaves the scale wherever it was, perhaps at 0.8; StopHint then puts it back to
  // 1, so it comes last.
  m_Punch.Kill();
  StopHint();
}

void PackGlue::CheckAbove(bool isPlayEffect) {
  if (!isSepareting) StartTask(CoCheckAbove(isPlayEffect));
}

Routine PackGlue::CoCheckAbove(bool isPlayEffect) {
  // Looks at the trays lying here now, not at the stored list: those in the slots have another
  // parent, and an emptied group has nothing to check.
  const auto members = node.FindAllInChildren<PackCoffee>();
  if (members.empty()) co_return;
  for (const auto& pack : members) {
    if (pack) co_await pack->coCheckAbove(false, false);
  }
  const bool covered = std::ranges::any_of(members, [](const auto& pack) { return pack && pack->HasObstacleAbove; });
  if (covered) {
    PaintGlue(false);
  } else {
    // The flag still holds the last result here, so the effect plays only on the change from
    // covered to free.
    PackGlueActive(isPlayEffect && !noObstacleAbove);
  }
  noObstacleAbove = !covered;
  for (const auto& pack : members) {
    if (pack) pack->SetAbove(covered);
  }
}

void PackGlue::PackGlueActive(bool isPlayEffect) {
  PaintGlue(true);
  if (!isPlayEffect) return;
  m_Punch.Kill();
  m_Punch = Tweens()
                .Chain()
                .Append(Tweens().Scale(m_AnimationObject, 0.8f, 0.15f))
                .Append(Tweens().Scale(m_AnimationObject, 1.02f, 0.1f))
                .Append(Tweens().Scale(m_AnimationObject, 1.f, 0.15f).Eased(Ease::InBack));
}

void PackGlue::ShowGlue() {
  if (std::ranges::any_of(packs, [](const auto& pack) { return !pack || pack->IsFullSlot; })) return;
  EnableBoundColliderAndDisablePacksCollider(true);
  // The snap ends with the bead scaled to nothing. Going back to its first frame makes the bead
  // visible again.
  m_GlueAnim->Sample("GluePlay", 0);
  glueObj->SetLocalScale(0.f);
  glueObj->SetActive(true);
  Tweens().Scale(glueObj, 1.f, 0.2f);
}

void PackGlue::PlayHint() {
  // Repeated calls leave a running hint alone instead of starting it over.
  if (!m_Anim->IsPlaying()) m_Anim->Play("PackHint");
}

void PackGlue::StopHint() {
  m_Anim->Stop();
  m_AnimationObject->SetLocalScale(1.f);
}

Routine PackGlue::CoPlayAnimAudioOnSelected() {
  m_GlueAnim->Play("GluePlay");
  co_await Seconds(0.2f);
  AudioManager::PlaySfx("GlueSFX");
}

// The group ends when one of its trays is finished; the other may still come back to lie here alone.
void PackGlue::OnDestroy() {
  // Either part may already be gone when the group is destroyed, and ComeToRest uses both.
  if (m_Anim && m_AnimationObject) ComeToRest();
}

}  // namespace velmora
