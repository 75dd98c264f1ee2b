/*
 * Ties the daily features into the rest of the game by registration. RegisterDailyTemplates hands
 * over the screens, the three live events with their reward tables and home buttons, and the
 * CHALLENGE tab; most of it is passed as callbacks, which run later and read the player's record
 * and the event manager at that moment. The helpers above it are such callbacks or serve them.
 * BuildStackMinigameScene stands apart and fills the scene in which a challenge day is played.
 */
#include "daily/daily_templates.h"

#include "config/const.h"
#include "config/items/currencies.h"
#include "config/registry/live_events.h"
#include "core/time_manager.h"
#include "core/user.h"
#include "daily/challenge/daily_challenge_button.h"
#include "daily/challenge/daily_challenge_controller.h"
#include "daily/challenge/daily_challenge_reward_controller.h"
#include "daily/challenge/daily_challenge_reward_data.h"
#include "daily/challenge/daily_challenge_rules.h"
#include "daily/challenge/dc_tutorial_controller.h"
#include "daily/challenge/stack_minigame_controller.h"
#include "daily/login/daily_login_button.h"
#include "daily/login/daily_login_controller.h"
#include "daily/login/daily_login_reward_data.h"
#include "daily/login/daily_login_rules.h"
#include "daily/reward/daily_reward_button.h"
#include "daily/reward/daily_reward_controller.h"
#include "daily/reward/daily_reward_rules.h"
#include "daily/reward/daily_rv_reward_data.h"
#include "devtools/debug/debug_entries.h"
#include "engine/host/clock.h"
#include "home/home_controller.h"
#include "home/main_panel.h"
#include "home/navigation/home_tabs.h"
#include "schedule/event_manager.h"
#include "services/ads/banner_manager.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

/// Greets the player at home with the login calendar while it has a day to claim.
void OfferDailyLogin() {
  // Runs before the record is looked at, so that the week tested below is the one this setup
  // leaves behind.
  SetupDailyLogin();
  const UserData& record = *User::data;
  // A player exactly at the unlock level passes. The manager is tested for null before it is
  // asked, so a missing one means no greeting.
  if (record.level_to_show < LEVEL_UNLOCK_DAILY_LOGIN ||
      !DailyLoginRewardData::Get().GetDailyLoginWeekData(record.currentLoginWeek).HasUnclaimedReward() ||
      !EventManager::instance || !EventManager::instance->CheckActiveEvent(InGameEventType::DailyLogin)) {
    return;
  }
  // The calendar is only queued here: it waits for the main panel's gate and until no other screen
  // is up.
  ScreenManager::Add<DailyLoginController>({.addCondition = MainPanel::Gate(), .waitUntilNoScreen = true});
}

// Inactive nodes are searched too, since the page may be hidden when it is asked. The callers use
// the result at once, so the page must already hold the calendar that the tab's build callback
// adds.
Handle<DailyChallengeController> Calendar(const Node& page) {
  return page.FindInChildren<DailyChallengeController>(Inactive::Include);
}

/// The home's CHALLENGE tab: the calendar, locked until the challenge is open.
void RegisterChallengeTab() {
  HomeTabs::Register({
      .view = TopView::CHALLENGE,
      .pageName = "ChallengePage",
      .build = [](Node& page) { page.Child("DailyChallenge").Build<DailyChallengeController>(true); },
      .lock = []() -> std::optional<int> {
        // No value means that the tab is open. Otherwise a running event gives the level that
        // unlocks it, and 0 is given when the event is not running or there is no manager.
        if (IsDailyChallengeOpen()) return std::nullopt;
        const bool isRunning =
            EventManager::instance && EventManager::instance->CheckActiveEvent(InGameEventType::DailyChallenge);
        return isRunning ? LiveEvents::UnlockLevel(InGameEventType::DailyChallenge) : 0;
      },
      .onHomeShown =
          [](HomeController& home, Node& page) {
            // The data is refreshed before the calendar is filled from it, and the notification
            // flag is read last, after both calls. A locked tab is left untouched.
            if (!IsDailyChallengeOpen()) return;
            RefreshDataDailyChallengeCalendar();
            Calendar(page)->InitData();
            home.CheckDCNoti(User::data->has_DC_noti_at_home);
          },
      .showReturn =
          [](Node& page, bool isWin, bool isPreFirstTry) {
            // Whether it was the first try matters only for a win; a loss ignores it.
            if (isWin) {
              Calendar(page)->ChangeDailyItemToCompleteState(isPreFirstTry);
            } else {
              Calendar(page)->ChangeDailyItemToFailState();
            }
          },
  });
}

}  // namespace

void RegisterDailyTemplates() {
  Templates::Register<DailyChallengeController>();
  Templates::Register<DailyChallengeRewardController>();
  Templates::Register<DCTutorialController>();
  Templates::Register<DailyLoginController>();
  // A new day of the login calendar begins when the game starts on a later date than the last claim.
  TimeManager::AddClockWork("DailyLogin",
                            [] {
                              // Does nothing while SOManager has no instance. OfferDailyLogin runs
                              // the same setup again, so a start skipped here is caught up when
                              // the greeting is offered.
                              if (SOManager::instance) SetupDailyLogin();
                            },
                            {});
  Templates::Register<DailyRewardController>();
  // The three events below share the left column of the home screen under the numbers 10, 20 and
  // 30. This one has no greeting, and its switch-off test turns true once the player's last
  // opening time is set.
  LiveEvents::Register({
      .kind = InGameEventType::DailyReward,
      .moveUnlock =
          [](int level, const UserData& user) {
            EventManager::MoveUnlockLevel(level, LEVEL_UNLOCK_DAILY_REWARD, user.last_time_open_daily_reward);
          },
      .outlastsSwitchOff = [](const UserData& user) { return IsDateSet(user.last_time_open_daily_reward); },
      .tables = {CheckedTable<DailyRVRewardData>(TableRank::kProfile + 50, "daily_rv_rewards")},
      .homeSlot = HomeSlot{HomeColumn::Left, 10, "DailyReward"},
      .homeButton = [](Node& button) { button.Build<DailyRewardButton>(); },
  });
  // The only one of the three with a greeting, which brings up the login calendar by itself
  // through OfferDailyLogin.
  LiveEvents::Register({
      .kind = InGameEventType::DailyLogin,
      .moveUnlock =
          [](int level, const UserData& user) {
            EventManager::MoveUnlockLevel(level, LEVEL_UNLOCK_DAILY_LOGIN, user.lastReceiveDay);
          },
      .tables = {CheckedTable<DailyLoginRewardData>(TableRank::kProfile + 40, "daily_login_rewards")},
      .homeSlot = HomeSlot{HomeColumn::Left, 20, "DailyLogin"},
      .homeButton = [](Node& button) { button.Build<DailyLoginButton>(); },
      .greeting = HomeGreeting{GreetingRank::kStarterPack + 50, OfferDailyLogin},
  });
  // The unlock level is passed as a pointer, so a reader gets its value at that moment and not the
  // one at registration. The grants say how the challenge's two item types are credited: tickets
  // keep the source they came from, medals pass on only their amount.
  LiveEvents::Register({
      .kind = InGameEventType::DailyChallenge,
      .analyticsName = DAILY_CHALLENGE_NAME,
      .analyticsId = DAILY_CHALLENGE_ID,
      .unlockLevel = &LEVEL_UNLOCK_DAILY_CHALLENGE,
      .moveUnlock =
          [](int level, const UserData& user) {
            EventManager::MoveUnlockLevel(level, LEVEL_UNLOCK_DAILY_CHALLENGE, user.daily_challenge_started_time);
          },
      .outlastsSwitchOff = IsThisMonthsRun,
      .tables = {CheckedTable<DailyChallengeRewardData>(TableRank::kProfile + 30, "daily_challenge_rewards")},
      .homeSlot = HomeSlot{HomeColumn::Left, 30, "DailyChallenge"},
      .homeButton = [](Node& button) { button.Build<DailyChallengeButton>(); },
      .grants = {{InGameItemType::challengeTicket, [](const InGameItem& item, const std::string& source,
                                                      const std::string&) { CreditTickets(item.amount, source); }},
                 {InGameItemType::challengeMedal,
                  [](const InGameItem& item, const std::string&, const std::string&) { CreditMedals(item.amount); }}},
  });
  RegisterChallengeTab();
  DebugEntries::AddEventLine(InGameEventType::DailyChallenge, DebugEntries::Line::UnlockOnly);
}

void BuildStackMinigameScene() {
  Node::Create(std::string(StackMinigameController::NAME)).Build<StackMinigameController>();
  Node::Create("BannerManager").Add<BannerManager>();
}

}  // namespace velmora
