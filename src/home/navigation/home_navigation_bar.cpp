/*
 * Runs the tab bar: it applies the level locks at the start, fits the tabs and the indicator to
 * the bar's width, and swaps the pages. A tab that becomes selected calls MoveIndicator and then
 * ActiveItem, which brings its page in and sends the last one out. m_LastIndex and
 * m_LastTransition carry the selection from one call to the next.
 */
#include "home/navigation/home_navigation_bar.h"

#include "config/const.h"
#include "core/user.h"
#include "home/home_controller.h"
#include "home/navigation/home_item_transition.h"
#include "home/navigation/home_tabs.h"
#include "home/navigation/navigation_toggle_item.h"

namespace velmora {
namespace {

constexpr float kIndicatorTime = 0.17f;
constexpr float kIndicatorOverlap = 4;

}  // namespace

void HomeNavigationBar::OnStart() {
  // Setup unlocks a tab that has a page, so it must run before the locks below or it would undo
  // them.
  for (const auto& tab : m_NavigationToggles) tab->Setup(*this);
  if (User::data->level_to_show < Const::LEVEL_UNLOCK_LEAGUE) {
    Tab(TopView::LEADERBOARD).Lock(Const::LEVEL_UNLOCK_LEAGUE);
  }
  for (int view = 0; view < kTabCount; ++view) {
    const HomeTab* tab = HomeTabs::Find(TopView(view));
    if (!tab || !tab->lock) continue;
    if (const std::optional<int> level = tab->lock()) Tab(TopView(view)).Lock(*level);
  }
  StartRoutine(CoLockTabsLater());
}

Routine HomeNavigationBar::CoLockTabsLater() {
  co_await NextFrame();
  for (int view = 0; view < kTabCount; ++view) {
    const HomeTab* tab = HomeTabs::Find(TopView(view));
    if (!tab || !tab->lockLater) continue;
    const std::optional<int> level = tab->lockLater();
    if (!level) continue;
    Tab(TopView(view)).Lock(*level);
    if (m_LastIndex == view) SetView(TopView::HOME);
  }
}

void HomeNavigationBar::UnlockCollectionToggle() { Tab(TopView::COLLECTION).Unlock(); }

// The window can change its shape at any time.
void HomeNavigationBar::OnLateUpdate() {
  // m_Width starts at 0, so the first real width also counts as a change.
  if (std::exchange(m_Width, node.Size().x) == node.Size().x) return;
  for (const auto& tab : m_NavigationToggles) tab->FitToBar();
  SetupIndicatorWidth();
  m_IndicatorMove.Kill();
  m_Indicator->At(Tab(TopView(m_LastIndex)).ActiveCenter(), 0);
}

void HomeNavigationBar::SetupIndicatorWidth() {
  // A bar 1000 wide gives an indicator of 1000 * 0.32 + 4 = 324.
  m_Indicator->Sized(node.Size().x * kActiveShare + kIndicatorOverlap, m_Indicator->Size().y);
}

void HomeNavigationBar::SetView(TopView view) {
  if (int(view) >= 0 && int(view) < kTabCount) Tab(view).Select();
}

void HomeNavigationBar::SetInteractable(bool interactable) {
  for (const auto& tab : m_NavigationToggles) {
    if (!tab->IsLock()) tab->ActiveToggle(interactable);
  }
}

void HomeNavigationBar::MoveIndicator(float positionX) {
  m_IndicatorMove.Kill();
  m_IndicatorMove = Tweens().MoveAnchored(m_Indicator, Axis::X, positionX, kIndicatorTime);
}

// Must not be called twice in a row for one page, which would then be hidden as the last one. The
// tab's m_LastIsOn check sees to that.
void HomeNavigationBar::ActiveItem(HomeItemTransition& transition, int index) {
  // m_LastIndex is still the old tab here. From HOME (2) to SHOP (0) the side is -1: the shop
  // enters from the left and home leaves to the right.
  transition.CurrentSide = index < m_LastIndex ? -1 : 1;
  transition.Show();
  if (m_LastTransition) {
    m_LastTransition->CurrentSide = -transition.CurrentSide;
    m_LastTransition->Hide();
  }
  m_LastTransition = transition;
  const int left = std::exchange(m_LastIndex, index);
  // m_LastIndex begins as HOME, so selecting HOME at the start must not count as leaving it.
  if (left == int(TopView::HOME) && index != left) {
    if (const auto home = node.FindInParents<HomeController>()) home->OnHomeTabLeft();
  }
}

}  // namespace velmora
