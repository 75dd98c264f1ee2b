#include "home/home_controller.h"

#include "collection/cards/collection_card_reward.h"
#include "collection/cards/collection_card_set_reward_screen.h"
#include "competitions/league/league_tutorial_controller.h"
#include "config/registry/so_manager.h"
#include "config/remote/remote_manager.h"
#include "core/audio_manager.h"
#include "core/event_dispatcher.h"
#include "core/haptic_manager.h"
#include "core/time_manager.h"
#include "core/user.h"
#include "daily/challenge/daily_challenge_controller.h"
#include "daily/challenge/daily_challenge_rules.h"
#include "daily/login/daily_login_controller.h"
#include "economy/offers/starter_pack_controller.h"
#include "home/main_panel.h"
#include "home/maps/build_panel.h"
#include "home/maps/build_rules.h"
#include "home/maps/map.h"
#include "home/maps/map_holder_controller.h"
#include "home/maps/view_panel.h"
#include "home/scenery/theme_list_data.h"
#include "platform/billing.h"
#include "schedule/event_manager.h"
#include "ui/popups/information_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kHiddenBarY = -240;
constexpr float kBarReturnTime = 0.25f;
constexpr float kLeagueTutorialDelay = 0.15f;
constexpr float kTabSwitchDelay = 0.3f;
constexpr float kTabSwitchHold = 1;

bool IsLeagueTutorialDue() {
  return User::data->level_to_show == Const::LEVEL_UNLOCK_LEAGUE && !User::data->tutorial_completed;
}

}  // namespace

void HomeController::OnWake() {
  EventDispatcher::instance->RegisterListener(this, EventID::DCNotiChanged,
                                              [this](const std::any&) { ShowDailyChallengeNotify(); });
  if (Billing::Get().HasEverBought()) {
    RemoteManager::PushMonetizationProfileAnalytic(MonetizationProfileReasonSwitch::Purchase);
  }
}

void HomeController::OnEnable() {
  CollectionCardGrandRewardScreen::Request(true);
  CheckShowLeague();
  OfferStarterPack();
  TimeManager::onASecondPassedOnForeground.Add(this, &HomeController::OnASecondPassedOnForeground);
  OfferDailyLogin();
  if (IsDailyChallengeOpen()) {
    RefreshDataDailyChallengeCalendar();
    m_DailyChallenge->InitData();
    ShowDailyChallengeNotify();
  }
  AudioManager::PlayBgmFadeVolume("BGM_Main");
}

void HomeController::OfferDailyLogin() {
  SetupDailyLogin();
  const UserData& record = *User::data;
  if (record.level_to_show < Const::LEVEL_UNLOCK_DAILY_LOGIN ||
      !DailyLoginRewardData::Get().GetDailyLoginWeekData(record.currentLoginWeek).HasUnclaimedReward() ||
      !EventManager::instance || !EventManager::instance->CheckActiveEvent(InGameEventType::DailyLogin)) {
    return;
  }
  ScreenManager::Add<DailyLoginController>({.addCondition = MainPanel::Gate(), .waitUntilNoScreen = true});
}

void HomeController::ShowDailyChallengeNotify() { m_DailyChallengeNotify->SetActive(User::data->has_DC_noti_at_home); }

void HomeController::OpenDailyChallengeCalendarPopup(bool isWin, bool isPreFirstTry) {
  m_GoToChallenge = true;
  StartRoutine(CoOpenDailyChallengeCalendar(isWin, isPreFirstTry));
}

Routine HomeController::CoOpenDailyChallengeCalendar(bool isWin, bool isPreFirstTry) {
  InteractableAllButtons(false);
  co_await Seconds(kTabSwitchDelay);
  m_HomeNavigationBar->SetView(TopView::CHALLENGE);
  if (isWin) {
    m_DailyChallenge->ChangeDailyItemToCompleteState(isPreFirstTry);
  } else {
    m_DailyChallenge->ChangeDailyItemToFailState();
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
  const Map::Background& sky = m_MapHolderController->CurrentMap()->BackgroundRenderer();
  SetBackgroundColor(sky.top, sky.bottom);
  m_BuildPanel->Setup();
  m_MainPanel->Setup();
}

void HomeController::OnDestroy() {
  if (EventDispatcher::instance) EventDispatcher::instance->RemoveListener(this, EventID::DCNotiChanged);
}

void HomeController::OnDisable() {
  TimeManager::onASecondPassedOnForeground.Remove(this);
  HapticManager::VibrateStop();
}

void HomeController::OfferStarterPack() {
  if (User::data->starterpack_remain_time > 0 || !StarterPackController::IsOnSale()) return;
  User::data->starterpack_remain_time = STARTERPACK_COOLDOWN_TIME;
  ScreenManager::Add<StarterPackController>(
      {.manually = false, .addCondition = MainPanel::Gate(), .waitUntilNoScreen = true},
      [](StarterPackController& offer) { offer.Setup(Const::STARTER_PACK_ITEM); });
}

void HomeController::OnASecondPassedOnForeground() {
  if (int& remaining = User::data->starterpack_remain_time; remaining > 0) --remaining;
}

bool HomeController::CheckShowPopupCondition() const {
  const UserData& record = *User::data;
  // The first visit belongs to building: nothing else counts until the tokens are spent.
  if (record.level_to_show == Const::LEVEL_UNLOCK_BUILD) return record.token == 0 && !m_BuildPanel->IsShown();
  if (!m_MainPanel->IsDoneButtonProgressAnim() || User::isGoChallenge || record.league_ended) return false;
  // Card openings come first; until they are shown nothing else opens by itself.
  if (!CollectionCardReward::packOpenList.empty()) return false;
  const bool isOnHomeTab = m_HomePage->IsActiveSelf() && m_HomeNavigationBar->LastIndex() == int(TopView::HOME);
  return isOnHomeTab && !IsLeagueTutorialDue();
}

void HomeController::CheckShowLeague() {
  if (User::data->league_ended || IsLeagueTutorialDue()) StartRoutine(CoShowLeaderboard());
}

Routine HomeController::CoShowLeaderboard() {
  const int level = User::data->level_to_show;
  if (level < Const::LEVEL_UNLOCK_LEAGUE) co_return;
  InteractableAllButtons(false);
  if (level == Const::LEVEL_UNLOCK_LEAGUE) {
    co_await Seconds(kLeagueTutorialDelay);
    ScreenManager::Add<LeagueTutorialController>({.showAnimation = "FadeShow", .hideAnimation = "FadeHide"});
  } else {
    m_LeaderboardNotify->SetActive(true);
    co_await Seconds(kTabSwitchDelay);
    m_HomeNavigationBar->SetView(TopView::LEADERBOARD);
  }
  co_await Seconds(kTabSwitchHold);
  InteractableAllButtons(true);
}

void HomeController::AddSetRewardScreen(const CardSetData& set) {
  if (std::ranges::find(m_SetDataCanClaimRewardList, set) == m_SetDataCanClaimRewardList.end()) {
    m_SetDataCanClaimRewardList.push_back(set);
  }
}

void HomeController::ShowCollectionCardSetRewardScreen() {
  if (std::exchange(m_CheckCallSetDataClaimRewardFunc, true)) return;
  StartTask(CoShowSetRewards());
}

Routine HomeController::CoShowSetRewards() {
  co_await Until(ScreenManager::IsNoMoreScreen);
  InteractableAllButtons(false);
  m_HomeNavigationBar->SetView(TopView::HOME);
  const int run = User::data->collection_card_join_time;
  for (const CardSetData& set : std::exchange(m_SetDataCanClaimRewardList, {})) {
    ScreenManager::Add<CollectionCardSetRewardScreen>(
        {.showAnimation = "FadeShow", .hideAnimation = "FadeHide", .hasShield = false, .waitUntilNoScreen = true},
        [set, run](CollectionCardSetRewardScreen& screen) {
          screen.Setup(set, CollectionCardData::Get().GrandRewardOfRun(run));
        });
  }
  m_CheckCallSetDataClaimRewardFunc = false;
  co_await Seconds(kTabSwitchHold);
  InteractableAllButtons(true);
}

void HomeController::FirstShowCollectionCardTutorial(bool isAutoShowTutorial) {
  StartTask(coFirstShowCollectionCardTutorial(isAutoShowTutorial));
}

Routine HomeController::coFirstShowCollectionCardTutorial(bool isAutoShowTutorial) {
  constexpr float kTutorialDelay = 0.5f;
  InteractableAllButtons(false);
  co_await Until(ScreenManager::IsNoMoreScreen);
  m_HomeNavigationBar->UnlockCollectionToggle();
  m_HomeNavigationBar->SetView(TopView::COLLECTION);
  if (isAutoShowTutorial) {
    co_await Seconds(kTutorialDelay);
    const ProfileReward* reward = CollectionCardData::Get().GrandRewardOfRun(User::data->collection_card_join_time);
    const Picture step3 = reward ? reward->TutorialPicture() : Picture();
    ScreenManager::Add<InformationController>(
        {.showAnimation = "FadeShow", .hideAnimation = "FadeHide", .hideTopScreen = false},
        [step3](InformationController& popup) {
          popup.Init(InformationType::CollectionCardTutorial, {.customSpriteArray = {{}, {}, step3}});
        });
  }
  co_await Seconds(kTabSwitchDelay);
  InteractableAllButtons(true);
}

void HomeController::HideHomeActionBar(float time) {
  m_BarMove.Kill();
  m_BarMove = Tweens().MoveAnchored(m_HomeNavigationBar, Axis::Y, kHiddenBarY, time);
}

void HomeController::ShowHomeActionBar() {
  m_BarMove.Kill();
  m_BarMove = Tweens().MoveAnchored(m_HomeNavigationBar, Axis::Y, 0, kBarReturnTime);
}

void HomeController::OnHomeTabLeft() {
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
