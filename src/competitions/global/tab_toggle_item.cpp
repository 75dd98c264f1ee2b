/*
 * Ties a tab's toggle to the visibility of its content, and greys the tab out while it is locked,
 * for which both Build and BuildLock must have run before OnUnlocked.
 */
#include "competitions/global/tab_toggle_item.h"

#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kLockedAlpha = 0.3f;

}  // namespace

void TabToggleItem::Build(Node& root, Node& content, bool isDefaultTab) {
  m_IsDefaultTab = isDefaultTab;
  m_ContentItemList = content.Add<Group>();
  m_Text = root.FindInChildren<Label>(Inactive::Include);
  m_Toggle = root.Get<Toggle>();
  m_Toggle->onChanged.Add(this, &TabToggleItem::OnToggleValueChanged);
  // Subscribing reports no past change, so the toggle's present state is applied once by hand.
  OnToggleValueChanged(m_Toggle->IsOn());
}

Node& TabToggleItem::BuildLock(Callback onClick) {
  const kit::Box lock = kit::Box(node).Named("Lock").TapArea(std::move(onClick)).node;
  lock.At(Anchor::Right, -44, 4).Icon("icons/lock", 56);
  m_LockButton = lock;
  return lock.node;
}

void TabToggleItem::OnEnable() {
  if (!m_IsDefaultTab) return;
  StartRoutine([this]() -> Routine {
    co_await EndOfFrame();
    m_Toggle->SetOn(true);
  });
}

void TabToggleItem::OnToggleValueChanged(bool value) {
  // Zero alpha alone would leave the invisible content in the pointer's way.
  m_ContentItemList->SetAlpha(value ? 1 : 0).SetInteractable(value).SetCatchesPointer(value);
}

void TabToggleItem::OnUnlocked(bool isUnlock) {
  m_Text->SetGrey(!isUnlock).SetAlpha(isUnlock ? 1 : kLockedAlpha);
  m_LockButton->SetActive(!isUnlock);
  m_Toggle->SetInteractable(isUnlock);
}

}  // namespace velmora
