#include "collection/cards/collection_card_home.h"

#include "collection/cards/collection_card_reward.h"
#include "collection/cards/collection_card_rules.h"
#include "collection/cards/collection_card_set_reward_screen.h"
#include "config/const.h"
#include "config/registry/live_events.h"
#include "core/user.h"
#include "home/home_controller.h"
#include "home/main_panel.h"
#include "schedule/event_manager.h"
#include "ui/popups/information_controller.h"
#include "ui/popups/popup_intro_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// The home's controls rest while the scene changes tab for the album.
constexpr float kTabSwitchDelay = 0.3f;
constexpr float kTabSwitchHold = 1;
constexpr float kTutorialDelay = 0.5f;

bool IsSet(DateTime date) { return date.Year() > 1970; }

}  // namespace

bool CollectionCardHome::IsAlbumOpen() {
  return User::data->level_to_show >= LEVEL_UNLOCK_COLLECTION_CARD && User::data->collection_card_join_time > 0 &&
         EventManager::instance->GetCurrentEvent(InGameEventType::CollectionCard);
}

std::optional<int> CollectionCardHome::TabLock() {
  const int unlockLevel = LiveEvents::UnlockLevel(InGameEventType::CollectionCard);
  if (User::data->level_to_show < unlockLevel) return unlockLevel;
  if (!IsAlbumOpen()) return 0;
  return std::nullopt;
}

void CollectionCardHome::Refresh() {
  const UserData& user = *User::data;
  const DateTime now = Clock::Now();
  if (now > user.collection_card_last_ended_time) PushCollectionCardFinishedAnalytic();
  const auto event = EventManager::instance->GetCurrentEvent(InGameEventType::CollectionCard);
  // The album has no home button to show its end: its popup does, or nothing is left to show. Either way the ended
  // season leaves the finished list, which holds back every new event at home while it holds anything.
  bool isEndShown = false;
  if (event) {
    const bool isFirstAutoShowTutorial = !IsSet(user.collection_card_last_ended_time);
    const DateTime end = event->EndedTime();
    if (now > user.collection_card_last_ended_time && now < end) {
      if (IsSet(user.collection_card_last_ended_time)) {
        ShowEnded();
        isEndShown = true;
      }
      StartCollectionCardSeason();
    } else if (user.collection_card_join_time <= 1 && !user.in_collection_card_time && now < end) {
      StartCollectionCardRun();
    }
    SyncCollectionCardProgress();
    if (!user.collection_card_first_appear) ShowIntro(int((end - now).TotalSeconds()), isFirstAutoShowTutorial);
  }
  if (!isEndShown) ForgetEndedSeason();
}

// The scheduler has taken every season that still runs off the list by the time that home refreshes.
void CollectionCardHome::ForgetEndedSeason() {
  EventManager& events = *EventManager::instance;
  if (events.GetPreEvent(InGameEventType::CollectionCard))
    events.RemoveEventFromFinishedList(InGameEventType::CollectionCard);
}

void CollectionCardHome::ShowEnded() {
  ScreenManager::Add<PopupIntroController>(
      {.addCondition = MainPanel::Gate(), .waitUntilNoScreen = true}, [](PopupIntroController& popup) {
        popup.Init(IntroType::CollectionCard, 0,
                   {.onClick = [] { ScreenManager::Close(); },
                    // With no time left the popup shows the season's end as it opens.
                    .onFinish = [] { ForgetEndedSeason(); },
                    .customFontSize = 33,
                    .hideQuitButton = true});
      });
}

void CollectionCardHome::ShowIntro(int seconds, bool isFirstAutoShowTutorial) {
  ScreenManager::Add<PopupIntroController>(
      // Like every greeting at home it waits for the screens before it to close, or it would open over an event's
      // screen in the middle of its finish and cut the finish short.
      {.addCondition =
           [panel = Scenes::Find<MainPanel>(Inactive::Include)] { return panel && panel->CheckNoMoreScreenPending(); },
       .waitUntilNoScreen = true},
      [seconds, isFirstAutoShowTutorial](PopupIntroController& popup) {
        popup.Init(IntroType::CollectionCard, seconds,
                   {.onClick = [self = Handle<Component>(popup),
                                isFirstAutoShowTutorial] { OnClickStart(self, isFirstAutoShowTutorial); },
                    .customFontSize = 33,
                    .hideQuitButton = true});
      });
}

void CollectionCardHome::OnClickStart(const Handle<Component>& popup, bool isFirstAutoShowTutorial) {
  // Whatever opened over it meanwhile, this popup goes, or the player would be left with it and nothing else.
  if (popup) ScreenManager::Close(*popup);
  // One tap starts one run, however often the button is pressed before the popup has gone.
  if (!JoinCollectionCardRun()) return;
  CollectionCardReward::AddScreenOpenPack(true);
  if (const auto home = Scenes::Find<HomeController>())
    home->StartTask(CoFirstShowTutorial(home, isFirstAutoShowTutorial));
}

Routine CollectionCardHome::CoFirstShowTutorial(Handle<HomeController> home, bool isAutoShowTutorial) {
  home->InteractableAllButtons(false);
  co_await Until(ScreenManager::IsNoMoreScreen);
  home->HomeNavigationBarComponent().UnlockCollectionToggle();
  home->HomeNavigationBarComponent().SetView(TopView::COLLECTION);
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
  home->InteractableAllButtons(true);
}

CardSetRewardQueue& CardSetRewardQueue::Of(HomeController& home) { return *home.node.GetOrAdd<CardSetRewardQueue>(); }

void CardSetRewardQueue::Add(const CardSetData& set) {
  if (std::ranges::find(m_Sets, set) == m_Sets.end()) m_Sets.push_back(set);
}

void CardSetRewardQueue::Show() {
  if (std::exchange(m_IsWaiting, true)) return;
  StartTask(CoShow());
}

Routine CardSetRewardQueue::CoShow() {
  const Handle<HomeController> home = node.Get<HomeController>();
  co_await Until(ScreenManager::IsNoMoreScreen);
  home->InteractableAllButtons(false);
  home->HomeNavigationBarComponent().SetView(TopView::HOME);
  const int run = User::data->collection_card_join_time;
  for (const CardSetData& set : std::exchange(m_Sets, {})) {
    ScreenManager::Add<CollectionCardSetRewardScreen>(
        {.showAnimation = "FadeShow", .hideAnimation = "FadeHide", .hasShield = false, .waitUntilNoScreen = true},
        [set, run](CollectionCardSetRewardScreen& screen) {
          screen.Setup(set, CollectionCardData::Get().GrandRewardOfRun(run));
        });
  }
  m_IsWaiting = false;
  co_await Seconds(kTabSwitchHold);
  home->InteractableAllButtons(true);
}

}  // namespace velmora
