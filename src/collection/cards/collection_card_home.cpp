#include "collection/cards/collection_card_home.h"

#include "collection/cards/collection_card_reward.h"
#include "collection/cards/collection_card_rules.h"
#include "config/const.h"
#include "core/user.h"
#include "home/home_controller.h"
#include "home/main_panel.h"
#include "schedule/event_manager.h"
#include "ui/popups/popup_intro_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

bool IsSet(DateTime date) { return date.Year() > 1970; }

}  // namespace

bool CollectionCardHome::IsAlbumOpen() {
  return User::data->level_to_show >= Const::LEVEL_UNLOCK_COLLECTION_CARD &&
         User::data->collection_card_join_time > 0 &&
         EventManager::instance->GetCurrentEvent(InGameEventType::CollectionCard);
}

void CollectionCardHome::Refresh(MainPanel&) {
  UserData& user = *User::data;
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
      RefreshCollectionCardEventData(true);
      user.collection_card_join_time = 0;
    } else if (user.collection_card_join_time <= 1 && !user.in_collection_card_time && now < end) {
      RefreshCollectionCardEventData(false);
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
  UserData& user = *User::data;
  if (user.collection_card_first_appear) return;
  user.in_collection_card_time = true;
  user.collection_card_first_appear = true;
  ++user.collection_card_join_time;
  PushCollectionCardStartedAnalytic();
  CollectionCardReward::ClaimReward(PackCardType::Blue);
  User::Save();
  CollectionCardReward::AddScreenOpenPack(true);
  if (const auto home = Scenes::Find<HomeController>()) home->FirstShowCollectionCardTutorial(isFirstAutoShowTutorial);
}

}  // namespace velmora
