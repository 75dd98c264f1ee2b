/*
 * Drives the season pass's entry on the home screen along two paths. RefreshEvent brings the
 * season's data up to date and then steps the event's life cycle, which works through the
 * overrides here. Enabling runs Init, which takes the points won since the last visit, sets up the
 * ring's progress and keeps the old and new points for OpenSeasonPass to hand on. m_IsFinish turns
 * both the tap and the ticks over to the finished state.
 */
#include "liveops/season_pass/season_pass_button.h"

#include "config/const.h"
#include "core/localizes.h"
#include "core/user.h"
#include "home/main_panel.h"
#include "liveops/season_pass/season_pass_controller.h"
#include "liveops/season_pass/season_pass_data.h"
#include "liveops/season_pass/season_pass_intro_controller.h"
#include "liveops/season_pass/season_pass_rules.h"
#include "liveops/season_pass/season_pass_tutorial_controller.h"
#include "schedule/event_manager.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr auto kSeasonPass = InGameEventType::SeasonPass;

int RemainTime() { return EventManager::instance->GetRemainTime(kSeasonPass); }

}  // namespace

void SeasonPassButton::RefreshEvent() {
  if (SeasonPassData::eventData()) SeasonPassListData::Get().UpdateSeasonPassDataOnCurrentEvent();
  Advance(*this, kSeasonPass, LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS);
}

EventLifeCycle::RunFields SeasonPassButton::Fields() const {
  return {&UserData::last_joined_season_pass_event_endedtime, &UserData::season_pass_first_appear,
          &UserData::inSeasonPassEventTime};
}

// A season that ended while the player was away is reported too, before the flag that the report needs is cleared.
void SeasonPassButton::ReportFinish() {
  if (RemainTime() <= 0 || EventManager::instance->GetPreEvent(kSeasonPass)) PushSeasonPassFinishedAnalytic(false);
}

void SeasonPassButton::JoinRun(const EventData&) { RefreshDataSeasonPassEvent(); }

void SeasonPassButton::Introduce() {
  const ScreenOptions greeting{.addCondition = MainPanel::Gate(), .waitUntilNoScreen = true};
  // A player who has met the feature before gets the plain introduction; otherwise the tutorial
  // opens with this button as its target. Both wait behind the same gate.
  if (User::data->season_pass_first_ever_unlocked) return SeasonPassIntroController::Open(greeting);
  SeasonPassTutorialController::Open(SeasonPassTutorialType::FirstEverUnlocked, m_Button->node, greeting);
}

void SeasonPassButton::OnEnable() { Init(); }

void SeasonPassButton::OnDisable() { ProgressHomeButton::OnDisable(); }

void SeasonPassButton::Init() {
  const SeasonPassData& pass = SeasonPassListData::Pass();
  m_RemainTime = RemainTime();
  m_Countdown.Start(*this, kit::SecondsFromNow(m_RemainTime),
                    Bind([this](std::string) { OnASecondPassedOnForeground(); }),
                    {.goesOnAfterEnd = true, .showsAtOnce = false});
  // A pass without checkpoints is treated like a season that has run out, before any gain is
  // taken.
  if (pass.CheckPointCount() == 0 || m_RemainTime <= 0) return SetupFinishedState();
  m_IsFinish = false;
  const auto [shownPoints, points, shownIndex, currentIndex] = TakeSeasonPassGain();
  Setup(pass.ProgressFraction(shownPoints), pass.ProgressFraction(points), currentIndex - shownIndex,
        points - shownPoints);
  // A later enabling with nothing new keeps the pair, so that the pass still replays this visit's gain.
  if (m_To_Show_Points < 0 || shownPoints != points) {
    m_To_Show_Points = shownPoints;
    m_Points = points;
  }
  // With index 1 shown and 3 reached, checkpoints 2 and 3 are reported; in a pass of four, 3 + 1
  // >= 4 then reports the finish as well. With equal indices neither is sent.
  for (int i = shownIndex + 1; i <= currentIndex; ++i) PushSeasonPassMilestoneAnalytic(i);
  if (shownIndex < currentIndex && currentIndex + 1 >= pass.CheckPointCount()) PushSeasonPassFinishedAnalytic(true);
  UpdateUI();
}

void SeasonPassButton::UpdateUI() {
  m_Button->SetText(kit::Countdown::Text(m_RemainTime));
  const SeasonPassData& pass = SeasonPassListData::Pass();
  m_NotifyIcon->node.SetActive(pass.hasUnreceivedReward());
  m_NotifyIcon->SetText(std::to_string(pass.numOfUnReceivedReward()));
}

void SeasonPassButton::OnASecondPassedOnForeground() {
  // The countdown goes on after its end, so the ticks that follow must stop here.
  if (m_IsFinish) return;
  m_RemainTime = m_Countdown.Seconds();
  if (m_RemainTime > 0 && User::data->inSeasonPassEventTime) return UpdateUI();
  SetupFinishedState();
}

void SeasonPassButton::SetupFinishedState() {
  m_IsFinish = true;
  m_Button->SetText(Localizes::Get(LocalizedKey::FINISH_TEXT));
  m_NotifyIcon->node.SetActive(false);
  m_ProgressImage->SetFill(0);
}

// Once TokenJumpDone has been called, the base class's own check is no longer asked.
bool SeasonPassButton::CheckIfRunProgress() const {
  return !m_TokenJumpDone && ProgressHomeButton::CheckIfRunProgress();
}

void SeasonPassButton::OpenSeasonPass() {
  if (m_IsFinish) return SeasonPassIntroController::Open({.hideTopScreen = true});
  SeasonPassController::Open(false, m_To_Show_Points, m_Points, true);
  // The gain has now been handed over, so a second tap with no new points passes an equal pair and
  // leaves nothing to replay.
  m_To_Show_Points = User::data->season_pass_points;
}

}  // namespace velmora
