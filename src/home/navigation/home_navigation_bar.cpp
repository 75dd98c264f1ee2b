#include "home/navigation/home_navigation_bar.h"

#include "collection/cards/collection_card_home.h"
#include "config/const.h"
#include "config/registry/live_events.h"
#include "core/user.h"
#include "daily/challenge/daily_challenge_rules.h"
#include "home/home_controller.h"
#include "home/navigation/home_item_transition.h"
#include "home/navigation/navigation_toggle_item.h"
#include "schedule/event_manager.h"

namespace velmora {
namespace {

constexpr float kIndicatorTime = 0.17f;
constexpr float kIndicatorOverlap = 4;

}  // namespace

void HomeNavigationBar::OnStart() {
  for (const auto& tab : m_NavigationToggles) tab->Setup(*this);
  if (User::data->level_to_show < Const::LEVEL_UNLOCK_LEAGUE) {
    Tab(TopView::LEADERBOARD).Lock(Const::LEVEL_UNLOCK_LEAGUE);
  }
  if (!IsDailyChallengeOpen()) {
    const bool isRunning =
        EventManager::instance && EventManager::instance->CheckActiveEvent(InGameEventType::DailyChallenge);
    Tab(TopView::CHALLENGE).Lock(isRunning ? LiveEvents::UnlockLevel(InGameEventType::DailyChallenge) : 0);
  }
  StartRoutine(CoLockCollectionTab());
}

Routine HomeNavigationBar::CoLockCollectionTab() {
  co_await NextFrame();
  NavigationToggleItem& tab = Tab(TopView::COLLECTION);
  if (User::data->level_to_show < LiveEvents::UnlockLevel(InGameEventType::CollectionCard)) {
    tab.Lock(LiveEvents::UnlockLevel(InGameEventType::CollectionCard));
  } else if (!CollectionCardHome::IsAlbumOpen()) {
    tab.Lock(0);
  } else {
    co_return;
  }
  if (m_LastIndex == int(TopView::COLLECTION)) SetView(TopView::HOME);
}

void HomeNavigationBar::UnlockCollectionToggle() { Tab(TopView::COLLECTION).Unlock(); }

// The window can change its shape at any time.
void HomeNavigationBar::OnLateUpdate() {
  if (std::exchange(m_Width, node.Size().x) == node.Size().x) return;
  for (const auto& tab : m_NavigationToggles) tab->FitToBar();
  SetupIndicatorWidth();
  m_IndicatorMove.Kill();
  m_Indicator->At(Tab(TopView(m_LastIndex)).ActiveCenter(), 0);
}

void HomeNavigationBar::SetupIndicatorWidth() {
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

void HomeNavigationBar::ActiveItem(HomeItemTransition& transition, int index) {
  transition.CurrentSide = index < m_LastIndex ? -1 : 1;
  transition.Show();
  if (m_LastTransition) {
    m_LastTransition->CurrentSide = -transition.CurrentSide;
    m_LastTransition->Hide();
  }
  m_LastTransition = transition;
  const int left = std::exchange(m_LastIndex, index);
  if (left == int(TopView::HOME) && index != left) {
    if (const auto home = node.FindInParents<HomeController>()) home->OnHomeTabLeft();
  }
}

}  // namespace velmora
