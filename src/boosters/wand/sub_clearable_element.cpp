/*
 * Gives four kinds of obstacle one way to be removed. Each subclass hands the base a priority, the
 * obstacle's completion signal and a function that starts its removal routine. Ice goes first,
 * then the box, the lock and the key.
 */
#include "boosters/wand/sub_clearable_element.h"

#include "obstacles/ice_block.h"
#include "obstacles/keys/key_element.h"
#include "obstacles/keys/lock_element.h"
#include "obstacles/mystery_box.h"

namespace velmora {

SubClearableElement::SubClearableElement(int priority, Signal<>& completion, std::function<RoutineHandle()> remove)
    : m_Priority(priority), m_Remove(std::move(remove)) {
  completion.Add(this, [this] { m_IsCleared = true; });
}

// The flag is set before the routine starts, so IsCleared already answers true while the removal
// is playing.
RoutineHandle SubClearableElement::Clear() {
  m_IsCleared = true;
  return m_Remove();
}

// The obstacle is captured by reference, so it must still exist when Clear is called.
SubClearableIceTray::SubClearableIceTray(IceBlock& iceBlock)
    : SubClearableElement(0, iceBlock.m_OnIceBreakComplete,
                          [&iceBlock] { return iceBlock.StartTask(iceBlock.ClearIceBlock(false)); }) {}

SubClearableMysteryTray::SubClearableMysteryTray(MysteryBox& mysteryBox)
    : SubClearableElement(1, mysteryBox.OnOpenBox, [&mysteryBox] { return mysteryBox.StartTask(mysteryBox.Open()); }) {}

SubClearableLock::SubClearableLock(LockElement& lockElement)
    : SubClearableElement(2, lockElement.OnBreakLockComplete,
                          [&lockElement] { return lockElement.StartTask(lockElement.BreakLockComplete()); }) {}

SubClearableKey::SubClearableKey(KeyElement& keyElement)
    : SubClearableElement(3, keyElement.OnKeyCollect,
                          [&keyElement] { return keyElement.StartTask(keyElement.CoOnPackComplete()); }) {}

}  // namespace velmora
