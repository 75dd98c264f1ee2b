/*
 * Shows the player's streak on the home screen from the user record and drives the bar under the
 * play button along with it. Enabling the button fills in the count, the ring, the dot and the
 * countdown, which runs until the event's end time has passed and then switches the button to its
 * finished state. m_IsFinish carries that state to OnStart and RefreshEvent, which leave the bar
 * and the run alone once it is set.
 */
#include "liveops/win_streak/win_streak_button.h"

#include "config/const.h"
#include "core/localizes.h"
#include "core/user.h"
#include "home/buttons/play_button.h"
#include "home/main_panel.h"
#include "liveops/win_streak/win_streak_controller.h"
#include "liveops/win_streak/win_streak_data.h"
#include "liveops/win_streak/win_streak_progress_bar.h"
#include "liveops/win_streak/win_streak_rules.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr auto kWinStreak = InGameEventType::WinStreak;
constexpr float kCountTime = 0.5f;
constexpr Color kDroneColorBlue = Color::Hex(0x2f74f0);
constexpr Color kDroneColorRed = Color::Hex(0xf04343);
constexpr Color kDroneColorGreen = Color::Hex(0x3fb950);

bool IsEnded() { return Clock::Now() > User::data->last_win_streak_ended_event_time; }

}  // namespace

void LiveOpsWinStreakButton::OnStart() {
  // Under the home play button, which makes room for it.
  if (const auto play = Scenes::Find<PlayButton>(Inactive::Include)) {
    // Until this line the handle is empty and the methods that use the bar skip it, so a bar that
    // is already due is set up right after.
    m_WinstreakPlayButtonProgress = play->node.Child("WinStreakBar").Build<WinstreakProgressBar>();
    if (node.IsActive() && !m_IsFinish) SetupPlayButtonProgressingBar();
  }
}

void LiveOpsWinStreakButton::RefreshEvent() {
  Advance(*this, kWinStreak, LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK);
  if (node.IsActiveSelf() && !m_IsFinish) ResumeWinStreakRun();
}

EventLifeCycle::RunFields LiveOpsWinStreakButton::Fields() const {
  return {&UserData::last_win_streak_ended_event_time, &UserData::win_streak_intro_fisrt_appear,
          &UserData::in_win_streak_time};
}

// A window that ended while the player was away is reported too, before the flag that the report needs is cleared.
void LiveOpsWinStreakButton::ReportFinish() { ReportWinStreakFinish(); }

void LiveOpsWinStreakButton::JoinRun(const EventData&) { RefreshDataLiveOpsWinStreak(); }

void LiveOpsWinStreakButton::ReportStart() {
  VL_Analytics::LiveOpsStart(User::data->win_streak_id, WIN_STREAK_NAME,
                             LiveOpsWinStreakEventData::Live().RewardCount(), WIN_STREAK_CURRENCY);
}

// UpdateUI has to follow CheckAvailableReward: an ended event forces the dot on, and the check
// would switch it off again when no floor is waiting.
void LiveOpsWinStreakButton::OnEnable() {
  Init();
  CheckAvailableReward();
  UpdateUI();
  SetupDroneColor();
}

void LiveOpsWinStreakButton::OnDisable() {
  ProgressHomeButton::OnDisable();
  MarkWinStreakShownAtHome();
}

// Starts from the streak last shown at home, not the current one. With 3 shown and a streak of 5
// the label reads 3, the ring runs from 3 to 5 and the gain reads "+2"; a drop from 5 to 0 reads
// "-5", and no change leaves the gain blank.
void LiveOpsWinStreakButton::Init() {
  const UserData& user = *User::data;
  const int shown = user.last_open_home_win_streak_count;
  const int streak = user.win_streak;
  m_WinstreakCount->SetText(std::to_string(shown));
  const auto ring = TrackOf(LiveOpsWinStreakEventData::Active().rewardData.liveOpsReward).Between(shown, streak);
  Setup(ring.start, ring.target, ring.laps, streak - shown);
  const int gain = streak - shown;
  m_ProgressText->SetText(gain > 0 ? fmt::format("+{}", gain) : gain < 0 ? std::to_string(gain) : "");
  // When the streak has changed, counting up is left to TokenJumpDone, so the number does not move
  // ahead of the token.
  if (!CheckIfRunProgress()) CountStreak();
}

void LiveOpsWinStreakButton::CountStreak() {
  const int from = User::data->last_open_home_win_streak_count;
  const int to = User::data->win_streak;
  // The label's handle is captured instead of this and tested on each step, as the label may be
  // gone before the count ends.
  Tweens().Count(from, to, kCountTime, [label = m_WinstreakCount](int value) {
    if (label) label->SetText(std::to_string(value));
  });
}

bool LiveOpsWinStreakButton::CheckIfRunProgress() const {
  return User::data->win_streak != User::data->last_open_home_win_streak_count;
}

void LiveOpsWinStreakButton::TokenJumpDone() { CountStreak(); }

void LiveOpsWinStreakButton::CheckAvailableReward() {
  const UserData& user = *User::data;
  const auto& rewards = LiveOpsWinStreakEventData::Active().rewardData.liveOpsReward;
  bool waits = false;
  // Claims are keyed by the reward's index as text, and a missing key counts as unclaimed. With
  // conditions 1, 3 and 5, a streak of 4 and only "0" claimed, the floor at 3 turns the dot on.
  // Both sizes bound the loop, since the record and the tower can differ in length.
  for (int i = 0; i < int(user.win_streak_rewards.size()) && i < int(rewards.size()); ++i) {
    const auto found = user.win_streak_rewards.find(std::to_string(i));
    waits |=
        (found == user.win_streak_rewards.end() || !found->second) && user.win_streak >= rewards[i].collectCondition;
  }
  SetNotify(waits);
}

void LiveOpsWinStreakButton::UpdateUI() {
  // An event that has already ended starts no countdown.
  if (IsEnded()) return SetupFinishedState();
  m_IsFinish = false;
  m_WinstreakBadge->SetActive(true);
  SetupPlayButtonProgressingBar();
  // The record's time left follows the countdown: the screen reads it.
  const DateTime end = kit::SecondsFromNow(User::data->win_streak_time_remain);
  const auto show = [this, end](std::string text) {
    FollowWinStreakCountdown(int((end - Clock::Now()).TotalSeconds()));
    if (!IsEnded()) return void(m_Button->SetText(std::move(text)));
    m_Countdown.Stop();
    SetupFinishedState();
  };
  // The countdown goes on past its own end because that end comes from the time left in the
  // record, while IsEnded asks the event's end time, and the two need not agree. It is show that
  // stops it, on the first tick that finds the event over.
  m_Countdown.Start(*this, end, Bind(show), {.goesOnAfterEnd = true});
}

void LiveOpsWinStreakButton::SetupFinishedState() {
  m_IsFinish = true;
  if (m_WinstreakPlayButtonProgress) m_WinstreakPlayButtonProgress->DisableProgressBar();
  m_Button->SetText(Localizes::Get(LocalizedKey::FINISH_TEXT));
  m_WinstreakBadge->SetActive(false);
  SetNotify(true);
}

void LiveOpsWinStreakButton::SetupDroneColor() {
  const int lives = User::data->win_streak_current_lives;
  // Any count other than 1 or 2 takes the green of a full set.
  m_DroneIcon->SetTint(lives == 1 ? kDroneColorBlue : lives == 2 ? kDroneColorRed : kDroneColorGreen);
}

void LiveOpsWinStreakButton::SetupPlayButtonProgressingBar() {
  if (m_WinstreakPlayButtonProgress) m_WinstreakPlayButtonProgress->SetupPlayButtonProgressingBar();
}

void LiveOpsWinStreakButton::HidePanelStreak() {
  if (m_WinstreakPlayButtonProgress) m_WinstreakPlayButtonProgress->HideWinstreakPanel(false);
}

void LiveOpsWinStreakButton::OnLiveOpsWinStreakButtonTap() { LiveOpsWinStreakController::Open({}); }

void LiveOpsWinStreakButton::OnWinStreakFirstAppear() {
  // Without a main panel there is no gate to wait for, so the tower is opened without conditions.
  if (!Scenes::Find<MainPanel>(Inactive::Include)) return OnLiveOpsWinStreakButtonTap();
  LiveOpsWinStreakController::Open({.addCondition = MainPanel::Gate(), .waitUntilNoScreen = true});
}

}  // namespace velmora
