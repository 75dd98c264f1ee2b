/*
 * Drives the race's button at home through an event: intro, running race, finish and retirement.
 * RefreshEvent hands control to the life cycle, whose steps lead to RefreshRacing; that takes the
 * event's time left, restarts the countdown and picks the look. OnTick then follows the time and
 * changes the look as it runs out. The event's time and the player's own race time are separate,
 * and in a race either one at zero shows the finish.
 */
#include "competitions/race/live_ops_racing_button.h"

#include "competitions/race/live_ops_racing_controller.h"
#include "competitions/race/race_data.h"
#include "competitions/race/race_rules.h"
#include "config/const.h"
#include "core/localizes.h"
#include "core/user.h"
#include "home/buttons/event_life_cycle.h"
#include "home/main_panel.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"
#include "ui/popups/popup_intro_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using enum InGameEventType;

/// One race screen at a time: a refresh at the finish must not queue another.
bool s_IsRaceScreenQueued = false;

bool IsRacing() { return User::data->inRacingTime; }

}  // namespace

void LiveOpsRacingButton::Build(Node& root) {
  BuildProgressButton(root, "race/scooter_0", "race/flag_token", &LiveOpsRacingButton::OnClickRacing);
}

// The flag is static and outlives the button, so a request left over from an earlier button must
// not block this one.
void LiveOpsRacingButton::OnWake() { s_IsRaceScreenQueued = false; }

void LiveOpsRacingButton::OnStart() {
  const UserData& record = *User::data;
  const int length = record.racelevel_end - record.racelevel_start;
  // Without a race the length can be 0, which must not be divided by. For a race from 40 to 50,
  // last shown at 43 with the player now at 46, the old progress is 0.3 and 3 levels are still to
  // be shown.
  if (length > 0) {
    Setup(float(record.racing_lastProgress - record.racelevel_start) / float(length),
          float(RaceLevelsWon()) / float(length), 0, record.level_to_show - record.racing_lastProgress);
  }
  m_IsResetData = EventManager::instance->GetPreEvent(Racing).has_value();
}

void LiveOpsRacingButton::OnEnable() {
  CountDown();
  if (m_IsReady) Refresh();
}

void LiveOpsRacingButton::OnDisable() {
  if (IsRacing() && User::data->racing_lastProgress != User::data->level_to_show) MarkRaceProgressShown();
  ProgressHomeButton::OnDisable();
}

void LiveOpsRacingButton::OnDestroy() {
  // Put off until the button goes, so that a tap can still open the race screen during this visit.
  if (m_IsResetData) EndRacing();
}

void LiveOpsRacingButton::ShowCountdown(int seconds) { m_Button->SetText(kit::Countdown::Text(seconds)); }

void LiveOpsRacingButton::CountDown() {
  // goesOnAfterEnd keeps OnTick coming after zero, where it holds the finish state. The text
  // handed over is ignored, because OnTick chooses between the race's time and the event's.
  m_Countdown.Start(*this, kit::SecondsFromNow(m_CdTime), Bind([this](std::string) { OnTick(); }),
                    {.goesOnAfterEnd = true, .showsAtOnce = false});
}

void LiveOpsRacingButton::InRace(bool inRace, bool isNotify) {
  ShowCountdown(inRace ? RaceRemainTime() : m_CdTime);
  SetNotify(isNotify && !User::data->racing_hideNotify);
}

void LiveOpsRacingButton::SetFinishState() {
  // The order counts: InRace reads racing_hideNotify, so the dot is allowed first, and it writes a
  // countdown that the finish text then replaces.
  SetRaceNotifyHidden(false);
  InRace(true, true);
  m_Button->SetText(Localizes::Get(LocalizedKey::FINISH_TEXT));
}

void LiveOpsRacingButton::RefreshEvent() { Advance(*this, Racing, LEVEL_UNLOCK_LIVE_OPS_RACE_EVENT); }

bool LiveOpsRacingButton::IsOpen(InGameEventType kind, int unlockLevel) const {
  return User::data->level_to_show >= unlockLevel && (EventManager::instance->CheckActiveEvent(kind) || IsRacing());
}

EventLifeCycle::RunFields LiveOpsRacingButton::Fields() const {
  return {&UserData::race_ended_event_time, &UserData::racing_first_show};
}

void LiveOpsRacingButton::SetupFinishedState() {
  SetFinishState();
  ClearRaceGreeting();
}

void LiveOpsRacingButton::HideUntilNextRun() {
  ForgetRacePlace();
  node.SetActive(false);
}

void LiveOpsRacingButton::ShowRun(HomeButton&, const EventData&) {
  InRace(false, true);
  RefreshRacing();
}

void LiveOpsRacingButton::RefreshRacing() {
  const UserData& record = *User::data;
  m_IsReady = true;
  m_CdTime = EventManager::instance->GetRemainTime(Racing);
  CountDown();
  if (m_CdTime <= 0) return SetFinishState();
  if (IsRacing()) {
    InRace(true, false);
    if (RaceRemainTime() <= 0) {
      SetFinishState();
    } else if (record.level_to_show >= record.racelevel_end && !record.racing_claimReward) {
      // The levels are won but the prize is unclaimed, so the race screen opens by itself.
      QueueRaceScreen(true);
    }
  } else {
    SetNotify(!record.racing_hideNotify);
    Greet(*this);
  }
}

void LiveOpsRacingButton::Introduce() {
  SetNotify(false);
  SetRaceNotifyHidden(true);
  QueueIntro(true);
}

void LiveOpsRacingButton::OnTick() {
  const UserData& record = *User::data;
  if (!node.IsActiveSelf()) return;
  // The stored end date is checked before the countdown, and counts only if it is set.
  // m_IsResetData then makes OnDestroy end the race.
  if (IsDateSet(record.race_ended_event_time) && Clock::Now() > record.race_ended_event_time) {
    SetFinishState();
    m_IsResetData = true;
    ClearRaceGreeting();
    return;
  }
  if ((m_CdTime = m_Countdown.Seconds()) <= 0) return SetFinishState();
  if (!IsRacing()) return ShowCountdown(m_CdTime);
  const int remain = RaceRemainTime();
  if (remain <= 0) return SetFinishState();
  ShowCountdown(remain);
}

void LiveOpsRacingButton::OnClickRacing() {
  SetNotify(false);
  if (IsRacing()) return QueueRaceScreen(false);
  if (m_CdTime > 0) SetRaceNotifyHidden(true);
  QueueIntro(false);
}

void LiveOpsRacingButton::QueueIntro(bool isAutomatic) {
  ScreenOptions options{.useExistingScreen = isAutomatic, .waitUntilNoScreen = true};
  if (isAutomatic) options.addCondition = MainPanel::Gate();
  // Copied now, because the intro may have to wait for other screens: it gets the time left at the
  // moment of queueing.
  const int remain = m_CdTime;
  const int levels = CurrentRace().level_pass;
  ScreenManager::Add<PopupIntroController>(options, Bind([this, remain, levels](PopupIntroController& intro) {
                                             intro.Init(IntroType::Racing, remain,
                                                        {.onClick = Bind(&LiveOpsRacingButton::OnClickPlayButton),
                                                         .onFinish = Bind(&LiveOpsRacingButton::FinishRace),
                                                         .contentArg = std::to_string(levels)});
                                           }));
}

void LiveOpsRacingButton::QueueRaceScreen(bool isAutomatic) {
  // Set when a screen is asked for and cleared when it arrives, which covers the wait in the
  // queue; the search below covers a screen that is already open.
  if (std::exchange(s_IsRaceScreenQueued, true)) return;
  if (Scenes::Find<LiveOpsRacingController>()) return;
  ScreenOptions options{.showAnimation = "FadeShow", .hideAnimation = "FadeHide"};
  if (isAutomatic) {
    options.waitUntilNoScreen = true;
    options.addCondition = [] { return MainPanel::Gate()() && ScreenManager::IsNoMoreScreen(); };
  }
  ScreenManager::Add<LiveOpsRacingController>(options, [](LiveOpsRacingController&) { s_IsRaceScreenQueued = false; });
}

void LiveOpsRacingButton::OnClickPlayButton() {
  SetupRace(EventManager::instance->GetRemainTime(Racing));
  InRace(true, false);
  // Set directly, since this screen replaces the intro without going through QueueRaceScreen; a
  // refresh in between then queues no second one.
  s_IsRaceScreenQueued = true;
  ScreenManager::Add<LiveOpsRacingController>(
      {.showAnimation = "FadeShow", .hideAnimation = "FadeHide", .destroyTopScreen = true},
      [](LiveOpsRacingController&) { s_IsRaceScreenQueued = false; });
}

void LiveOpsRacingButton::FinishRace() {
  const UserData& record = *User::data;
  VL_Analytics::LiveOpsFinish(record.roastRush_id, RACING_NAME, 1, 0, Const::LEVEL_CURRENCY, 0, -1,
                              ActionType::requiredClick, ActionType::auto_);
  RetireEndedEvent(Racing, RetiredButton::Keep);
  ResetRaceForNextRun();
  EndRacing();
  node.SetActive(false);
}

void LiveOpsRacingButton::ResetButton() {
  InRace(false, true);
  SetStartProgress(0);
}

void LiveOpsRacingButton::HideRacingNotify() { InRace(true, false); }

bool LiveOpsRacingButton::CheckIfRunProgress() const {
  const UserData& record = *User::data;
  // In a race from 40 to 50 last shown at 43, level 46 has progress to play; 43 has nothing new,
  // and 51 lies past the end.
  return IsRacing() && RaceRemainTime() > 0 && record.racing_lastProgress < record.level_to_show &&
         record.level_to_show <= record.racelevel_end && record.racelevel_start < record.level_to_show;
}

void LiveOpsRacingButton::GainProgress() {
  ProgressHomeButton::GainProgress();
  MarkRaceProgressShown();
}

}  // namespace velmora
