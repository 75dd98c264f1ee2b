#include "liveops/season_pass/season_pass_intro_controller.h"

#include "core/localizes.h"
#include "core/user.h"
#include "home/buttons/event_life_cycle.h"
#include "liveops/season_pass/season_pass_controller.h"
#include "liveops/season_pass/season_pass_data.h"
#include "liveops/season_pass/season_pass_rules.h"
#include "schedule/event_manager.h"
#include "ui/kit/kit.h"

namespace velmora {

void SeasonPassIntroController::Open(ScreenOptions options) {
  ScreenManager::Add<SeasonPassIntroController>(std::move(options));
}

void SeasonPassIntroController::OnWake() {
  const std::string& title = SeasonPassListData::Pass().eventSkin.titleSprite;
  if (!title.empty()) m_TitleImage->SetPicture(title);
  MarkSeasonPassIntroduced();
}

void SeasonPassIntroController::OnEnable() {
  m_RemainTime = EventManager::instance->GetRemainTime(InGameEventType::SeasonPass);
  m_Countdown.Start(*this, kit::SecondsFromNow(m_RemainTime),
                    Bind([this](std::string) { OnASecondPassedOnForeground(); }),
                    {.goesOnAfterEnd = true, .showsAtOnce = false});
  UpdateUI();
  // An ended pass shows its end at once, and not the countdown of a pass that has begun since: closing it at once
  // retires it too.
  if (m_RemainTime <= 0 || !User::data->inSeasonPassEventTime) SetupFinishedState();
}

void SeasonPassIntroController::UpdateUI() { m_TimerText->SetText(kit::Countdown::Text(m_RemainTime)); }

void SeasonPassIntroController::OnASecondPassedOnForeground() {
  m_RemainTime = m_Countdown.Seconds();
  if (m_RemainTime > 0 && User::data->inSeasonPassEventTime) return UpdateUI();
  SetupFinishedState();
}

void SeasonPassIntroController::SetupFinishedState() {
  m_TimerText->SetText(Localizes::Get(LocalizedKey::FINISH_TEXT));
  m_DescriptionText->SetText(Localizes::Get(LocalizedKey::MESSAGE_EVENT_ENDED));
  m_PlayButton->SetText(Localizes::Get(LocalizedKey::BUTTON_CLOSE));
  // Rewards not claimed by the season's end are never granted: the next season's reset drops them.
  m_IsFinish = true;
}

void SeasonPassIntroController::OpenSeasonPass() {
  if (!m_IsFinish) SeasonPassController::Open(false, -1, -1, false);
  OnKeyBack();
}

void SeasonPassIntroController::OnKeyBack() {
  if (m_IsFinish) RetireEndedEvent(InGameEventType::SeasonPass);
  ScreenManager::Close(*this);
}

}  // namespace velmora
