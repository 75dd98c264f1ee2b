/*
 * Runs the home scene: it sets up the map and the panels, queues the greetings and decides when
 * popups may show. OnStart prepares the map before the panels, while OnEnable queues the home's
 * own notices behind MainPanel's gate. The routines that switch tabs lock the buttons, wait,
 * switch and unlock them again. User::isGoChallenge marks a return to the calendar under way and
 * holds popups back until its routine ends.
 */
#include "home/home_controller.h"

#include <limits>

#include "config/registry/live_events.h"
#include "config/registry/so_manager.h"
#include "config/remote/remote_manager.h"
#include "core/audio_manager.h"
#include "core/event_dispatcher.h"
#include "core/haptic_manager.h"
#include "core/time_manager.h"
#include "core/user.h"
#include "economy/offers/starter_pack_controller.h"
#include "home/home_rules.h"
#include "home/main_panel.h"
#include "home/maps/build_panel.h"
#include "home/maps/build_rules.h"
#include "home/maps/map.h"
#include "home/maps/map_holder_controller.h"
#include "home/maps/view_panel.h"
#include "home/navigation/home_tabs.h"
#include "home/scenery/theme_list_data.h"
#include "platform/billing.h"
#include "ui/popups/start_notice.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kHiddenBarY = -240;
constexpr float kBarReturnTime = 0.25f;
constexpr float kLeagueTutorialDelay = 0.15f;
constexpr float kTabSwitchDelay = 0.3f;
constexpr float kTabSwitchHold = 1;

// At exactly this level, until the tutorial is recorded as completed. It starts the introduction
// and also holds popups back.
bool IsLeagueTutorialDue() {
  return User::data->level_to_show == Const::LEVEL_UNLOCK_LEAGUE && !User::data->tutorial_completed;
}

}  // namespace

void HomeController::OnWake() {
  EventDispatcher::instance->RegisterListener(
      this, EventID::DCNotiChanged, [this](const std::any&) { CheckDCNoti(User::data->has_DC_noti_at_home); });
  if (Billing::Get().HasEverBought()) {
    RemoteManager::PushMonetizationProfileAnalytic(MonetizationProfileReasonSwitch::Purchase);
  }
}

void HomeController::OnEnable() {
  // The greetings queue in the order of their ranks, the home's own among the events'.
  const auto greetings = LiveEvents::Greetings();
  auto next = greetings.begin();
  // Keeps its place in next between calls, so each greeting runs once. With event ranks 5, 10 and
  // 15, a call for 10 greets just 5; an event of equal rank follows the home's own greeting.
  const auto greetBelow = [&](int rank) {
    for (; next != greetings.end() && (*next)->rank < rank; ++next) (*next)->greet();
  };
  greetBelow(GreetingRank::kStartNotice);
  StartNotice::Tell({.addCondition = MainPanel::Gate(), .waitUntilNoScreen = true});
  greetBelow(GreetingRank::kLeague);
  CheckShowLeague();
  greetBelow(GreetingRank::kStarterPack);
  OfferStarterPack();
  TimeManager::onASecondPassedOnForeground.Add(this, &HomeController::OnASecondPassedOnForeground);
  // Whatever ranks after the starter pack.
  greetBelow(std::numeric_limits<int>::max());
  for (const auto& [view, page] : m_TabPages) {
    const HomeTab* tab = HomeTabs::Find(view);
    if (tab && tab->onHomeShown) tab->onHomeShown(*this, *page);
  }
  AudioManager::PlayBgmFadeVolume("BGM_Main");
}

void HomeController::OpenDailyChallengeCalendarPopup(bool isWin, bool isPreFirstTry) {
  // Tells OnStart, if it is still to come, to leave User::isGoChallenge set; the routine clears
  // that at its end.
  m_GoToChallenge = true;
  StartRoutine(CoOpenDailyChallengeCalendar(isWin, isPreFirstTry));
}

Routine HomeController::CoOpenDailyChallengeCalendar(bool isWin, bool isPreFirstTry) {
  InteractableAllButtons(false);
  co_await Seconds(kTabSwitchDelay);
  m_HomeNavigationBar->SetView(TopView::CHALLENGE);
  const HomeTab* tab = HomeTabs::Find(TopView::CHALLENGE);
  // A challenge tab without a page or a showReturn still gets its view, and the buttons still come
  // back.
  if (const auto page = m_TabPages.find(TopView::CHALLENGE); tab && tab->showReturn && page != m_TabPages.end()) {
    tab->showReturn(*page->second, isWin, isPreFirstTry);
  }
  co_await Seconds(kTabSwitchHold);
  InteractableAllButtons(true);
  User::isGoChallenge = false;
}

void HomeController::OnStart() {
  // Home reached by any other way than back to the calendar: nothing is on its way there any more.
  if (!m_GoToChallenge) User::isGoChallenge = false;
  // No earlier than this: the scheduler lists the running events after the scene has woken.
  if (const ThemeData* theme = SOManager::instance->m_ThemeListData->Current()) {
    Templates::Make(theme->homeBackgound, "Theme", m_HomeCanvas).MoveToFirst();
  }
  ClampMapData();
  m_MapHolderController->Setup();
  // The sky comes from the current map, so the holder has to be set up first.
  const Map::Background& sky = m_MapHolderController->CurrentMap()->BackgroundRenderer();
  SetBackgroundColor(sky.top, sky.bottom);
  m_BuildPanel->Setup();
  m_MainPanel->Setup();
}

void HomeController::OnDestroy() {
  // The dispatcher may already be gone when the game closes.
  if (EventDispatcher::instance) EventDispatcher::instance->RemoveListener(this, EventID::DCNotiChanged);
}

void HomeController::OnDisable() {
  TimeManager::onASecondPassedOnForeground.Remove(this);
  HapticManager::VibrateStop();
}

void HomeController::OfferStarterPack() {
  if (User::data->starterpack_remain_time > 0 || !StarterPackController::IsOnSale()) return;
  // The wait starts as the offer is queued, not as it is shown: while time remains, enabling home
  // again makes no second offer.
  StartStarterPackWait();
  ScreenManager::Add<StarterPackController>(
      {.manually = false, .addCondition = MainPanel::Gate(), .waitUntilNoScreen = true},
      [](StarterPackController& offer) { offer.Setup(Const::STARTER_PACK_ITEM); });
}

void HomeController::OnASecondPassedOnForeground() { TickStarterPackWait(); }

bool HomeController::CheckShowPopupCondition() const {
  const UserData& record = *User::data;
  // The first visit belongs to building: nothing else counts until the tokens are spent.
  if (record.level_to_show == Const::LEVEL_UNLOCK_BUILD) return record.token == 0 && !m_BuildPanel->IsShown();
  if (!m_MainPanel->IsDoneButtonProgressAnim() || User::isGoChallenge || record.league_ended) return false;
  // What an event has to show first, card openings say, holds the rest back until it is shown.
  for (const LiveEvent& event : LiveEvents::All()) {
    if (event.holdsHomePopups && event.holdsHomePopups()) return false;
  }
  const bool isOnHomeTab = m_HomePage->IsActiveSelf() && m_HomeNavigationBar->LastIndex() == int(TopView::HOME);
  return isOnHomeTab && !IsLeagueTutorialDue();
}

void HomeController::CheckShowLeague() {
  if (User::data->league_ended || IsLeagueTutorialDue()) StartRoutine(CoShowLeaderboard());
}

Routine HomeController::CoShowLeaderboard() {
  const int level = User::data->level_to_show;
  // Left before the lock, so there is nothing to unlock. An ended league can start this routine at
  // any level.
  if (level < Const::LEVEL_UNLOCK_LEAGUE) co_return;
  InteractableAllButtons(false);
  // Just at the unlock level the tab introduces itself; above it, the bar goes straight to the
  // leaderboard. The buttons stay locked for 1.15 s or 1.3 s.
  if (level == Const::LEVEL_UNLOCK_LEAGUE) {
    co_await Seconds(kLeagueTutorialDelay);
    if (const HomeTab* tab = HomeTabs::Find(TopView::LEADERBOARD); tab && tab->introduce) tab->introduce();
  } else {
    m_LeaderboardNotify->SetActive(true);
    co_await Seconds(kTabSwitchDelay);
    m_HomeNavigationBar->SetView(TopView::LEADERBOARD);
  }
  co_await Seconds(kTabSwitchHold);
  InteractableAllButtons(true);
}

void HomeController::HideHomeActionBar(float time) {
  // Two moves of the same bar at once would pull its height to different ends.
  m_BarMove.Kill();
  m_BarMove = Tweens().MoveAnchored(m_HomeNavigationBar, Axis::Y, kHiddenBarY, time);
}

void HomeController::ShowHomeActionBar() {
  m_BarMove.Kill();
  m_BarMove = Tweens().MoveAnchored(m_HomeNavigationBar, Axis::Y, 0, kBarReturnTime);
}

void HomeController::OnHomeTabLeft() {
  // A resting main panel has nothing to undo. Otherwise the view and build panels go first, then
  // the main panel is set up afresh.
  if (m_MainPanel->IsResting()) return;
  m_ViewPanel->CloseAtOnce();
  m_BuildPanel->node.SetActive(false);
  m_MainPanel->Setup();
}

void HomeController::InteractableAllButtons(bool isActive) {
  m_HomeNavigationBar->SetInteractable(isActive);
  m_MainPanel->SetButtonsInteractable(isActive);
}

}  // namespace velmora
