/*
 * Moves a key from its tray to a lock or to the key box. While packCoffee is set, the key belongs
 * to its tray: it lights up, hovers and can be put back. CoOnPackComplete cuts that link for good,
 * picks a lock and sends the key there through MoveToLock, or calls Collect if no lock can take
 * it. A lock that opens early calls Collect too, for keys still in flight. Movement runs in
 * m_Journey, which StopMoving ends before the key is redirected.
 */
#include "obstacles/keys/key_element.h"

#include "core/audio_manager.h"
#include "obstacles/keys/key_box.h"
#include "obstacles/keys/lock_element.h"
#include "obstacles/looks.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/tray/pack_coffee.h"

namespace velmora {
namespace {

constexpr Vec3 kRaised{0, 0.15f, 0};
constexpr Vec3 kAfterUndo{0, 0.25f, 0};
constexpr Vec3 kHoverPosition{0, 2.5f, 1.25f};
constexpr Vec3 kHoverTilt{-30, 0, 0};

// The model's poses. It lies along x with its tip to the right.
constexpr Vec3 kModelHovering{0, 90, 0};
constexpr Vec3 kModelTipDown{0, 90, -90};
constexpr Vec3 kModelTurned{0, 0, -90};

constexpr float kAboveLock = 2;
constexpr float kInLock = 0.7f;
constexpr float kStray = 2;
constexpr float kBoxDelay = 0.4f;
constexpr float kBoxJumpTime = 0.3f;

}  // namespace

void KeyElement::Init(PackCoffee& tray, KeyLockType type) {
  packCoffee = tray;
  m_KeyLockType = type;
  tray.OnPackComplete.Add(this, &KeyElement::OnPackComplete);
  tray.onPackMoveToSlot.Add(this, [this] { m_KeyShadow->SetActive(false); });
  OrientOnTray(node, tray.node);
  // Taken after the orientation, so that ResetToPack can bring this pose back.
  m_InitRotation = node.LocalRotation();
  EnableKey(true);
}

void KeyElement::EnableKey(bool enable) {
  if (!packCoffee) return;
  m_KeyObj->material =
      enable ? KeyLockMaterialMap::GetMaterial(m_KeyLockType) : KeyLockMaterialMap::GetDarkMaterial(m_KeyLockType);
  // The glitter is on while the key hovers, and then it must keep its place in the air.
  if (!m_KeyEffect->IsActiveSelf()) node.SetLocalPosition(enable ? kRaised : kZero);
}

void KeyElement::ShowHide(bool show) {
  if (packCoffee) node.SetActive(show);
}

void KeyElement::Fly() {
  if (!packCoffee) return;
  AudioManager::PlaySfx("sfx_pop");
  m_Journey = StartTask([this]() -> Routine {
    // Shrunk to nothing first, the key changes place and pose unseen.
    co_await Tweens().Scale(node, 0.f, 0.05f);
    node.SetLocalPosition(kHoverPosition);
    node.SetLocalEuler(kHoverTilt);
    m_KeyObj->node.SetLocalEuler(kModelHovering);
    m_KeyEffect->SetActive(true);
    co_await Tweens().Scale(node, 1.2f, 0.1f);
    Tweens().Scale(node, 1.f, 0.05f);
  });
}

void KeyElement::ResetToPack() {
  if (!packCoffee) return;
  StopMoving();
  node.SetLocalScale(0.f);
  node.SetLocalPosition(kAfterUndo);
  node.SetLocalRotation(m_InitRotation);
  m_KeyObj->node.SetLocalEuler(kModelAtRest);
  m_KeyShadow->SetActive(true);
  Tweens().Scale(node, 1.f, 0.15f);
}

void KeyElement::OnPackComplete() { StartTask(CoOnPackComplete()); }

Routine KeyElement::CoOnPackComplete() {
  if (!packCoffee) co_return;
  node.SetActive(true);
  m_KeyObj->material = KeyLockMaterialMap::GetMaterial(m_KeyLockType);
  m_KeyShadow->SetActive(false);
  // Both ends of the link go, so a second call returns at the top, and ShowHide and EnableKey do
  // nothing from here on.
  std::exchange(packCoffee, nullptr)->m_KeyObj = nullptr;

  auto locks = Scenes::FindAll<LockElement>();
  std::erase_if(locks,
                [&](const auto& lock) { return !lock->CanTakeKey() || lock->GetKeyLockType() != m_KeyLockType; });
  if (locks.empty()) {
    Collect();
  } else {
    // The lock nearest to opening wins: of two that need 3 and 1, the one that needs 1. Assigning
    // the key before it flies keeps another key from taking the same place.
    LockElement& lock = **std::ranges::min_element(locks, {}, [](const auto& each) { return each->lockCount; });
    lock.AssignKey();
    MoveToLock(lock, kFlightTime);
  }
  OnKeyCollect();
  co_await Seconds(0.1f);
}

void KeyElement::MoveToLock(LockElement& lock, float duration) {
  StopMoving();
  m_KeyEffectTrail->SetActive(true);
  // As a child of the lock the key flies in the lock's space, and BreakLockComplete can find it
  // there.
  node.SetParent(lock.node);
  m_Journey = StartTask(CoMoveToLock(lock, duration));
}

Routine KeyElement::CoMoveToLock(Handle<LockElement> lock, float duration) {
  node.SetLocalRotation(kNoRotation);
  const Vec3 start = node.LocalPosition();
  const Vec3 end{0, kAboveLock, 0};
  const Vec3 stray{Random::Range(-kStray, kStray), 0, Random::Range(-kStray, kStray)};
  Tweens().PathLocal(node, {(start + end) / 2.f + stray, end}, duration, PathShape::CatmullRom);
  Tweens().Scale(node, 1.2f, duration).Eased(Ease::OutQuart);
  Tweens().RotateLocal(m_KeyObj, kModelTipDown, duration / 2);
  co_await Tweens().RotateLocal(node, Vec3(0, 90, 0), duration).Eased(Ease::OutQuart);

  // After the flight come 0.45 seconds to drop in and 0.4 to turn, so with kFlightTime the lock
  // breaks about 1.55 seconds after the start.
  co_await Tweens().MoveLocal(node, {0, kInLock, 0}, 0.2f).Delayed(0.25f);
  co_await Tweens().RotateLocal(m_KeyObj, kModelTurned, 0.2f).Eased(Ease::OutQuart).Delayed(0.2f);
  // Doomed first, so that BreakLockComplete doesn't collect the very key that opens the lock.
  node.Destroy();
  lock->BreakLock(false);
}

void KeyElement::Collect() {
  StopMoving();
  GameController::instance->AddKey(*this);
  const auto box = Scenes::Find<KeyBox>(Inactive::Include);
  // It leaves what carried it at once, because that is about to be destroyed.
  node.SetParent(box ? Handle(box->node) : nullptr);
  if (box) m_Journey = StartTask(CoCollectKey(box));
}

Routine KeyElement::CoCollectKey(Handle<KeyBox> box) {
  if (!box->IsShown()) {
    box->Show();
    co_await Seconds(kBoxDelay);
  }
  box->Open();
  co_await Seconds(kBoxDelay);
  Tweens().Scale(node, 0.5f, kBoxJumpTime);
  Tweens().RotateLocal(node, kNoRotation, kBoxJumpTime);
  Tweens().RotateLocal(m_KeyObj, kModelAtRest, kBoxJumpTime);
  // The container's local position fits because it and the key are both children of the box.
  co_await Tweens().JumpLocal(node, box->Container().LocalPosition(), 2.5f, kBoxJumpTime);
  box->Close();
}

void KeyElement::StopMoving() {
  // The routine could start more tweens, and a tween that isn't awaited, such as the last one in
  // Fly, can outlast the routine.
  m_Journey.Stop();
  Tweens().Kill();
  m_KeyEffect->SetActive(false);
  m_KeyEffectTrail->SetActive(false);
}

}  // namespace velmora
