#pragma once

#include "core/prelude.h"
#include "puzzle/forward.h"

namespace velmora {

/// Stands beside an obstacle on a tray, and tells the wand how to remove it.
class SubClearableElement : public Component {
 public:
  /// The lowest goes first.
  int Priority() const { return m_Priority; }
  /// Play or the wand has dealt with the obstacle.
  bool IsCleared() const { return m_IsCleared; }
  /// Starts the removal on the obstacle itself, which may be gone when that ends.
  RoutineHandle Clear();

 protected:
  SubClearableElement(int priority, Signal<>& completion, std::function<RoutineHandle()> remove);

 private:
  int m_Priority;
  std::function<RoutineHandle()> m_Remove;
  bool m_IsCleared = false;
};

class SubClearableIceTray final : public SubClearableElement {
 public:
  explicit SubClearableIceTray(IceBlock& iceBlock);
};

class SubClearableMysteryTray final : public SubClearableElement {
 public:
  explicit SubClearableMysteryTray(MysteryBox& mysteryBox);
};

class SubClearableLock final : public SubClearableElement {
 public:
  explicit SubClearableLock(LockElement& lockElement);
};

class SubClearableKey final : public SubClearableElement {
 public:
  explicit SubClearableKey(KeyElement& keyElement);
};

}  // namespace velmora
