/*
 * Drives the battle's button at home through joining, battling, waiting for the next battle and
 * showing a result. The life cycle calls ShowRun, which picks the look from the user record and
 * the shared remainTime and waitingTime; a countdown then calls OnTick to keep both times and the
 * text current. A click leads to the stones screen during a battle and to the intro otherwise, and
 * joining from the intro opens the finding screen. The stones screen calls FinishBattle after it
 * closes outside a battle.
 */
#include "competitions/battle_royale/live_ops_battle_royale_button.h"

#include "competitions/battle_royale/battle_royale_data.h"
#include "competitions/battle_royale/battle_royale_rules.h"
#include "competitions/battle_royale/live_ops_battle_royale_controller.h"
#include "competitions/battle_royale/liveops_battle_royale_finding_controller.h"
#include "config/const.h"
#include "core/localizes.h"
#include "core/user.h"
#include "home/buttons/event_life_cycle.h"
#include "home/main_panel.h"
#include "schedule/event_manager.h"
#include "ui/popups/popup_intro_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using enum InGameEventType;

bool InABattle() { return User::data->in_battle_royale; }
bool IsComplete() { return BattleLevelsWon() >= LiveOpsBattleRoyaleData::Get().levelRequired; }

}  // namespace

void LiveOpsBattleRoyaleButton::Build(Node& root) {
  BuildProgressButton(root, "gold_rush/stone", "icons/coin", &LiveOpsBattleRoyaleButton::OnClickBattleRoyaleButton);
}

void LiveOpsBattleRoyaleButton::OnStart() {
  const UserData& record = *User::data;
  if (record.level_to_show < LEVEL_UNLOCK_BATTLEROYALE) return node.SetActive(false);
  // At least 1, so that a table without levels does not divide by zero.
  const float stones = float(std::max(LiveOpsBattleRoyaleData::Get().levelRequired, 1));
  // The bar starts at the progress last shown and aims at the levels won: with 7 required, 2 shown
  // and 3 won, from 2/7 to 3/7.
  Setup(float(record.battle_lastProgress) / stones, float(BattleLevelsWon()) / stones, 0, 0);
  m_IsResetData = EventManager::instance->GetPreEvent(BattleRoyale).has_value();
}

void LiveOpsBattleRoyaleButton::OnEnable() {
  // Only the beat of the countdown is used; OnTick works out the time itself. It goes on past the
  // end because OnTick must still notice a battle that has run out.
  m_Countdown.Start(*this, kit::SecondsFromNow(BattleRemainTime()), Bind([this](std::string) { OnTick(); }),
                    {.goesOnAfterEnd = true, .showsAtOnce = false});
  // False until ShowRun has run once, so the first enabling does not refresh.
  if (m_IsReady) Refresh();
}

void LiveOpsBattleRoyaleButton::OnDestroy() {
  // The reset waits for the button to go, so a result on show keeps its record until then.
  if (m_IsResetData) ResetBattleRoyale();
}

void LiveOpsBattleRoyaleButton::ShowTime(int seconds) { m_Button->SetText(kit::Countdown::Text(seconds)); }

void LiveOpsBattleRoyaleButton::InBattle(bool inBattle, bool isNotify) {
  SetNotify(isNotify && !User::data->battle_hideNotify);
  // In a battle the text is left alone, and the caller sets the time or the finish text next.
  if (!inBattle) m_Button->SetText(Localizes::Get("BUTTON_JOIN"));
}

void LiveOpsBattleRoyaleButton::SetFinishState() {
  // Cleared first, because a hidden dot would otherwise stay off for later InBattle calls too.
  SetBattleNotifyHidden(false);
  m_Button->SetText(Localizes::Get(LocalizedKey::FINISH_TEXT));
  SetNotify(true);
}

void LiveOpsBattleRoyaleButton::RefreshEvent() { Advance(*this, BattleRoyale, LEVEL_UNLOCK_BATTLEROYALE); }

void LiveOpsBattleRoyaleButton::Close(HomeButton&) {
  node.SetActive(false);
  if (User::data->level_to_show >= LEVEL_UNLOCK_BATTLEROYALE) ResetBattleRoyale();
}

EventLifeCycle::RunFields LiveOpsBattleRoyaleButton::Fields() const {
  return {&UserData::battle_ended_event_time, &UserData::battle_first_show};
}

void LiveOpsBattleRoyaleButton::SetupFinishedState() {
  SetFinishState();
  remainTime = 0;
  ClearBattleGreeting();
}

void LiveOpsBattleRoyaleButton::HideUntilNextRun() {
  remainTime = EventManager::instance->GetRemainTime(BattleRoyale);
  node.SetActive(false);
}

void LiveOpsBattleRoyaleButton::ShowRun(HomeButton&, const EventData&) {
  const UserData& record = *User::data;
  remainTime = EventManager::instance->GetRemainTime(BattleRoyale);
  // Starts from the look of an event that can be joined; the branches below replace what does not
  // fit.
  InBattle(false, true);
  m_IsReady = true;
  if (remainTime <= 0 || record.battle_done) {
    SetFinishState();
  } else if (InABattle()) {
    InBattle(true, false);
    // A battle that is lost or won to its goal asks to be opened instead of showing time, though
    // the event still runs.
    if (record.battle_failed || IsComplete()) {
      m_Button->SetText(Localizes::Get(LocalizedKey::FINISH_TEXT));
      SetNotify(true);
    } else {
      ShowTime(remainTime);
    }
  } else if (record.battle_first_showTutorial) {
    // The wait never outlasts the event: with 600 s left and a wait of 3600 s, it is 600.
    waitingTime = std::min(remainTime, BattleWaitingTime());
    if (waitingTime <= 0) {
      SetNotify(true);
    } else {
      InBattle(true, false);
      ShowTime(waitingTime);
    }
  }
  if (remainTime > 0 && !record.battle_done) Greet(*this);
}

void LiveOpsBattleRoyaleButton::Introduce() {
  // The dot is marked as hidden in the record as well, so the next InBattle(false, true) does not
  // bring it back.
  SetBattleNotifyHidden(true);
  SetNotify(false);
  OpenIntro(remainTime, true, false, true);
}

void LiveOpsBattleRoyaleButton::OnHomeEntered() {
  const UserData& record = *User::data;
  // A battle with news shows it as home opens: a won level not shown yet, a loss, or a battle won to its goal whose
  // end was not shown, when the stones screen was left in its last step.
  if (!InABattle() || !EventManager::instance->GetCurrentEvent(BattleRoyale)) return;
  if (record.battle_lastProgress >= BattleLevelsWon() && !record.battle_failed && !IsBattleComplete()) return;
  ScreenManager::Add<LiveOpsBattleRoyaleController>({.showAnimation = "FadeShow",
                                                     .hideAnimation = "FadeHide",
                                                     .addCondition = MainPanel::Gate(),
                                                     .waitUntilNoScreen = true});
}

void LiveOpsBattleRoyaleButton::OpenIntro(int remain, bool isJoin, bool isWaiting, bool onTheGate) {
  ScreenOptions options;
  // Opened by itself, the intro waits for the home gate and a free screen; opened by a click, it
  // comes at once.
  if (onTheGate) {
    options.addCondition = MainPanel::Gate();
    options.waitUntilNoScreen = true;
  }
  const int levels = LiveOpsBattleRoyaleData::Get().levelRequired;
  ScreenManager::Add<PopupIntroController>(options,
                                           Bind([this, remain, isJoin, isWaiting, levels](PopupIntroController& intro) {
                                             IntroOptions form{.waitingNextEvent = isWaiting};
                                             if (isJoin) {
                                               form.onClick = Bind(&LiveOpsBattleRoyaleButton::OnClickJoinButton);
                                               form.contentCount = levels;
                                             }
                                             // A waiting intro gets no finish callback, so closing
                                             // it cannot retire the event.
                                             if (!isWaiting)
                                               form.onFinish = Bind(&LiveOpsBattleRoyaleButton::OnFinishBattle);
                                             intro.Init(IntroType::GoldRush, remain, std::move(form));
                                           }));
}

void LiveOpsBattleRoyaleButton::OnClickBattleRoyaleButton() {
  SetNotify(false);
  if (InABattle()) {
    return ScreenManager::Add<LiveOpsBattleRoyaleController>(
        {.showAnimation = "FadeShow", .hideAnimation = "FadeHide"});
  }
  // The order matters: a finished day shows its result before any wait is looked at, and a wait
  // comes before the offer to join.
  if (User::data->battle_done) return OpenIntro(0, false, false);
  if (waitingTime > 0) return OpenIntro(waitingTime, false, true);
  if (remainTime > 0) SetBattleNotifyHidden(true);
  OpenIntro(remainTime, true, false);
}

void LiveOpsBattleRoyaleButton::OnClickJoinButton() {
  // Joined before the finding screen is added, which then opens on a battle already entered.
  JoinBattleDay();
  ScreenManager::Add<LiveopsBattleRoyaleFindingController>(
      {.showAnimation = "FadeShow", .hideAnimation = "FadeHide", .destroyTopScreen = true});
}

void LiveOpsBattleRoyaleButton::OnFinishBattle() {
  ClearBattleGreeting();
  RetireEndedEvent(BattleRoyale);
}

void LiveOpsBattleRoyaleButton::StartBattle() {
  InBattle(true, false);
  remainTime = EventManager::instance->GetRemainTime(BattleRoyale);
  ShowTime(remainTime);
}

void LiveOpsBattleRoyaleButton::FinishBattle() {
  const UserData& record = *User::data;
  if (remainTime <= 0) return node.SetActive(false);
  if (record.battle_done) return SetFinishState();
  // Not a battle here: the call only takes the dot away without writing the join text, as the wait
  // is shown below.
  InBattle(true, false);
  SetStartProgress(0);
  waitingTime = BattleWaitingTime();
  // With 1800 s left and a wait of 3600 s, no further battle fits, so the day is closed here.
  if (remainTime < waitingTime) {
    // The event ends before the next battle could.
    remainTime = waitingTime = 0;
    SetFinishState();
    CloseBattleDay();
    return;
  }
  ShowTime(waitingTime);
}

void LiveOpsBattleRoyaleButton::OnTick() {
  const UserData& record = *User::data;
  if (record.battle_done || !node.IsActiveSelf()) return;
  // Time ran out during a battle. The record is only marked for OnDestroy to reset, so the result
  // can still be opened.
  if (Clock::Now() > record.battle_timeFinished && InABattle()) {
    SetFinishState();
    remainTime = waitingTime = 0;
    m_IsResetData = true;
    return;
  }
  if (remainTime < 1 || record.battle_failed) return;
  // Both follow the clock, so time in the background counts.
  const int left = std::max(0, BattleRemainTime());
  // Takes off the seconds that passed since the last tick, so it must come before remainTime is
  // overwritten: 500 falling to 497 turns a wait of 60 into 57.
  waitingTime -= remainTime - left;
  remainTime = left;
  if (remainTime <= 0) return SetFinishState();
  if (InABattle()) return ShowTime(remainTime);
  // The wait is over, so the join text and the dot return.
  if (waitingTime <= 0) return InBattle(false, true);
  ShowTime(waitingTime);
}

bool LiveOpsBattleRoyaleButton::CheckIfRunProgress() const {
  const UserData& record = *User::data;
  // Either a won level not shown yet or a finished day counts as progress to run.
  return (InABattle() && !record.battle_failed && BattleLevelsWon() > record.battle_lastProgress) || record.battle_done;
}

void LiveOpsBattleRoyaleButton::GainProgress() {
  if (CanRunProgress()) {
    GainProgressBar(0);
  } else {
    SetStartProgress(0);
  }
}

}  // namespace velmora
