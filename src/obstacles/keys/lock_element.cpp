/*
 * Counts keys into a padlock and opens it. lockCount drops when a key sets off and m_LockCurrent
 * when it arrives: a lock for 2 with two keys in flight has a lockCount of 0 while its text still
 * says 2. BreakLock turns an arrival into a step down, and the last step runs BreakLockComplete,
 * which frees the tray and sends spare keys to the box.
 */
#include "obstacles/keys/lock_element.h"

#include "core/audio_manager.h"
#include "core/haptic_manager.h"
#include "levels/resources_controller.h"
#include "obstacles/keys/key_element.h"
#include "obstacles/looks.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/tray/pack_coffee.h"

namespace velmora {
namespace {

constexpr Vec3 kRaised{0, 0.15f, 0};

}  // namespace

void LockElement::Init(PackCoffee& tray) {
  m_PackCoffee = tray;
  lockCount = m_LockCurrent = tray.m_LockCount;
  m_LockText->SetText(std::to_string(m_LockCurrent));
  m_KeyLockType = tray.GetKeyLockType();
  OrientOnTray(node, tray.node);
  // Set in world space, because OrientOnTray may have turned the lock away from its tray.
  m_Chain->node.SetRotation(tray.node.Rotation());
  EnableLock(true);
}

void LockElement::EnableLock(bool enabled) {
  for (const auto& model : m_LockRenderers) {
    model->material =
        enabled ? KeyLockMaterialMap::GetMaterial(m_KeyLockType) : KeyLockMaterialMap::GetDarkMaterial(m_KeyLockType);
  }
  const Color shade = kWhite.Shaded(enabled ? 1 : kCoveredShade);
  m_Chain->SetTint(shade);
  m_LockText->SetTint(shade);
  node.SetLocalPosition(enabled ? kRaised : kZero);
}

bool LockElement::CanTakeKey() const { return lockCount > 0 && m_PackCoffee && m_PackCoffee->IsLockReady(); }

void LockElement::AssignKey() {
  --lockCount;
  ++IsBroking;
}

void LockElement::BreakLock(bool immediately) {
  if (m_IsOpening) return;
  // CoBreakLock takes this 1 off again and so reaches zero.
  if (immediately) m_LockCurrent = 1;
  StartTask(CoBreakLock());
}

Routine LockElement::CoBreakLock() {
  m_LockText->SetText(std::to_string(--m_LockCurrent));
  PlayEffect();
  if (m_LockCurrent <= 0) {
    co_await BreakLockComplete();
  } else {
    m_LockBreakAnim->Play("anim_break");
    --IsBroking;
  }
}

void LockElement::PlayEffect() {
  AudioManager::PlaySfx("sfx_key_unlock");
  HapticManager::Vibrate();
  m_LockEffects->Play();
}

Routine LockElement::BreakLockComplete() {
  if (std::exchange(m_IsOpening, true)) co_return;
  // From here CanTakeKey refuses further keys.
  lockCount = 0;
  OnBreakLockComplete();
  m_PackCoffee->m_IsLocked = false;
  m_LockBreakAnim->Play("anim_unlock");
  bool hasSpareKeys = false;
  for (const auto& key : node.FindAllInChildren<KeyElement>()) {
    // The key that opened the lock is already doomed; the others are still on their way.
    if (key->node.IsDoomed()) continue;
    key->Collect();
    hasSpareKeys = true;
  }
  co_await Seconds(kOpeningTime);

  m_IsReady = true;
  IsBroking = 0;
  // A tray that is still covered keeps its dark colours.
  if (!m_PackCoffee->HasObstacleAbove) m_PackCoffee->ChangeColor(false);
  Templates::Make(ResourcesController::GetUnlockEffect(m_KeyLockType)).At(node.Position() + kUp);
  AudioManager::PlaySfx("sfx_sharp_pop");
  HapticManager::Vibrate();
  node.Destroy();
  if (hasSpareKeys) GameController::instance->CheckKey();
}

}  // namespace velmora
