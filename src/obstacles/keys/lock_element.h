#pragma once

#include "levels/level_data.h"
#include "puzzle/forward.h"

namespace engine {
class WorldLabel;
}

namespace velmora {

/// A padlock that holds its tray until enough keys of its type have arrived.
///
///     tray->Child("Lock").Build<LockElement>().Init(*this);
class LockElement final : public Component {
 public:
  /// Keys still to be assigned. It runs ahead of the number shown, which drops when a key arrives.
  int lockCount = 0;
  /// Keys that are assigned and have not done their work yet.
  int IsBroking = 0;
  /// It starts to open.
  Signal<> OnBreakLockComplete;

  void Build(Node& root);
  void Init(PackCoffee& tray);

  Handle<PackCoffee> Pack() const { return m_PackCoffee; }
  KeyLockType GetKeyLockType() const { return m_KeyLockType; }
  void SetKeyLockType(KeyLockType type) { m_KeyLockType = type; }
  void EnableLock(bool enabled);
  void ShowHide(bool show) { node.SetActive(show); }

  bool IsLocking() const { return !m_IsReady; }
  /// It has begun to open, so keys that were meant for it are no longer needed.
  bool IsOpening() const { return m_IsOpening; }
  /// It needs a further key, and nothing hides it.
  bool CanTakeKey() const;
  /// A key sets off for it.
  void AssignKey();

  /// A key has arrived; `immediately` opens the lock whatever its count.
  void BreakLock(bool immediately);
  /// Opens the lock, once, and destroys it. Keys on their way go to the key box.
  Routine BreakLockComplete();

 private:
  static constexpr float kOpeningTime = 0.5f;

  Routine CoBreakLock();
  void PlayEffect();

  Handle<WorldLabel> m_LockText;
  Handle<ClipPlayer> m_LockBreakAnim;
  Handle<ParticleEmitter> m_LockEffects;
  Handles<Model> m_LockRenderers;
  Handle<Model> m_Chain;
  KeyLockType m_KeyLockType = KeyLockType::Gold;
  Handle<PackCoffee> m_PackCoffee;
  int m_LockCurrent = 0;
  bool m_IsOpening = false;
  bool m_IsReady = false;
};

}  // namespace velmora
