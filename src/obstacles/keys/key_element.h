#pragma once

#include "levels/level_data.h"
#include "puzzle/forward.h"

namespace velmora {

/// A key that a tray carries. When the tray is finished it flies to a lock of its type, or into the key box.
///
///     tray->Child("Key").Build<KeyElement>().Init(*this, type);
class KeyElement final : public Component {
 public:
  static constexpr float kFlightTime = 0.7f;

  /// It leaves its tray.
  Signal<> OnKeyCollect;

  void Build(Node& root);
  void Init(PackCoffee& tray, KeyLockType type);

  KeyLockType GetKeyLockType() const { return m_KeyLockType; }
  void SetKeyLockType(KeyLockType type) { m_KeyLockType = type; }
  /// Lit and raised, or dark and flat. Like `ShowHide`, it does nothing once the key has left its tray.
  void EnableKey(bool enable);
  void ShowHide(bool show);

  /// Pops up to hover over its tray, which has landed in a slot.
  void Fly();
  void ResetToPack();
  /// Sends it away, once.
  Routine CoOnPackComplete();
  /// Flies to a lock that it has been assigned to.
  void MoveToLock(LockElement& lock, float duration);
  /// Joins the level's stored keys and jumps into the key box.
  void Collect();

 private:
  /// The model's pose on a tray.
  static constexpr Vec3 kModelAtRest{0, 35, 0};

  Routine CoCollectKey(Handle<KeyBox> box);
  void OnPackComplete();
  Routine CoMoveToLock(Handle<LockElement> lock, float duration);
  void StopMoving();

  Handle<Model> m_KeyObj;
  Handle<Node> m_KeyEffect, m_KeyEffectTrail, m_KeyShadow;
  KeyLockType m_KeyLockType = KeyLockType::Gold;
  /// Empty once it has left.
  Handle<PackCoffee> packCoffee;
  Quat m_InitRotation = kNoRotation;
  RoutineHandle m_Journey;
};

}  // namespace velmora
