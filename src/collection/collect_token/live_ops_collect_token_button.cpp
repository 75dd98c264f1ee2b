/*
 * Shows the token run on the home screen and links it to the shared event life cycle. Init picks
 * the theme, plays the tokens gained since the last showing and starts the countdown, whose ticks
 * write the time left to the user record and refresh the notification. The life cycle's overrides
 * join, introduce and report the run through the rules on that record. A tap opens the screen that
 * fits the theme's version and whether the run is over.
 */
#include "collection/collect_token/live_ops_collect_token_button.h"

#include "collection/collect_token/collect_token_rules.h"
#include "collection/collect_token/live_ops_collect_token_controller.h"
#include "collection/collect_token/live_ops_collect_token_ver2.h"
#include "config/const.h"
#include "core/localizes.h"
#include "core/user.h"
#include "home/main_panel.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {

void LiveOpsCollectTokenButton::RefreshEvent() {
  Advance(*this, InGameEventType::CollectXToken, LEVEL_UNLOCK_LIVE_OPS_COLLECT_TOKEN_EVENT);
}

void LiveOpsCollectTokenButton::OnEnable() { Init(); }

void LiveOpsCollectTokenButton::OnDisable() {
  ProgressHomeButton::OnDisable();
  // Without a theme no tokens were shown, so there is nothing to mark or save.
  if (!m_Theme) return;
  MarkTokensShown();
}

void LiveOpsCollectTokenButton::Init() {
  const bool hasEnded = EventManager::instance->GetPreEvent(InGameEventType::CollectXToken).has_value();
  // An ended run goes before the current one, so the player sees its end first.
  const LiveOpsTokenEventRewardData* theme = hasEnded ? EndedTokenTheme() : CurrentTokenTheme();
  if (!theme) {
    // Emptied before the node is switched off, so that an OnDisable that follows finds no theme
    // and saves nothing.
    m_Theme.reset();
    return node.SetActive(false);
  }
  m_Theme = *theme;
  m_Button->Icon().SetPicture(theme->eventAsset.titleSprite);
  SetTokenPicture(theme->eventAsset.token);
  const UserData& user = *User::data;
  const int shown = user.live_ops_token_last_open_home;
  // Runs from the count last shown to the banked one: with 8 shown and 13 banked, 5 tokens fly in.
  // The count is marked as shown only after this, or the gain would be zero.
  const auto gain = TrackOf(theme->liveOpsReward).Between(shown, user.live_ops_token);
  Setup(gain.start, gain.target, gain.laps, user.live_ops_token - shown);
  if (shown != user.live_ops_token) MarkTokensShown();
  UpdateUI();
}

bool LiveOpsCollectTokenButton::IsOver() const {
  // Version 2 goes by the clock alone; version 1 also ends when the stored time left reaches zero.
  return IsVer2() ? Clock::Now() > User::data->last_joined_collect_token_endedtime : IsTokenRunOver();
}

void LiveOpsCollectTokenButton::UpdateUI() {
  if (IsOver()) return SetupFinishedState();
  // The record's time left follows the countdown, past the end too: the screens read it.
  const DateTime end = Clock::Now() + TimeSpan::FromSeconds(User::data->live_ops_token_time_remain);
  const auto show = [this, end](std::string text) {
    // Stored before the test below, because for version 1 IsOver reads this very value.
    FollowTokenCountdown(int((end - Clock::Now()).TotalSeconds()));
    if (IsOver()) return SetupFinishedState();
    m_Button->SetText(std::move(text));
    CheckAvailableReward();
  };
  m_Countdown.Start(*this, end, Bind(show), {.goesOnAfterEnd = true});
}

void LiveOpsCollectTokenButton::SetupFinishedState() {
  m_Button->SetText(Localizes::Get(LocalizedKey::FINISH_TEXT));
  // Set without looking for a claimable reward, so that an ended run still draws the player in.
  SetNotify(true);
}

void LiveOpsCollectTokenButton::CheckAvailableReward() {
  if (!m_Theme) return;
  const UserData& user = *User::data;
  const bool isOfferNews = !IsVer2() && IsTokenOfferDue(*m_Theme) && !user.live_ops_token_buy_pack_offer_first_appear;
  SetNotify(NextClaimableToken(*m_Theme) || isOfferNews);
}

void LiveOpsCollectTokenButton::LiveOpsCollectTokenTap() {
  if (m_Theme) OpenScreen(*m_Theme, IsOver());
}

void LiveOpsCollectTokenButton::OpenScreen(const LiveOpsTokenEventRewardData& theme, bool isFinished,
                                           ScreenOptions options) {
  if (theme.eventAsset.typeUI == TypeCollectTokenUI::ver1) {
    return LiveOpsCollectTokenController::Open(theme, isFinished, std::move(options));
  }
  // The finished version-2 screen is a class of its own and takes no options, while version 1 uses
  // one screen for both states.
  if (isFinished) return LiveOpsCollectTokenVer2FinishedController::Open(theme);
  LiveOpsCollectTokenVer2Controller::Open(theme, std::move(options));
}

EventLifeCycle::RunFields LiveOpsCollectTokenButton::Fields() const {
  return {&UserData::last_joined_collect_token_endedtime, &UserData::live_ops_collect_token_first_appear,
          &UserData::inCollectTokenEventTime};
}

void LiveOpsCollectTokenButton::ReportFinish() { ReportTokenRunFinish(); }

void LiveOpsCollectTokenButton::JoinRun(const EventData& /*run*/) {
  // Finds the current occurrence itself, which is why the argument is not used. A hidden button
  // needs no Init here, as OnEnable runs it.
  RefreshDataLiveOpsCollectToken(*User::data);
  if (node.IsActive()) Init();
}

void LiveOpsCollectTokenButton::Introduce() {
  if (const LiveOpsTokenEventRewardData* theme = CurrentTokenTheme()) {
    OpenScreen(*theme, false, {.addCondition = MainPanel::Gate(), .waitUntilNoScreen = true});
  }
}

void LiveOpsCollectTokenButton::ReportStart() {
  const UserData& user = *User::data;
  // Reads the fields that joining wrote, so it must come after JoinRun.
  VL_Analytics::LiveOpsStart(user.live_ops_token_id, user.last_joined_collect_token_event_name,
                             user.last_joined_collect_token_event_total_milestones,
                             user.last_joined_collect_token_event_currency);
}

std::optional<EventData> LiveOpsCollectTokenButton::CurrentRun(InGameEventType /*kind*/) const {
  // A run whose theme has no art counts as no run here.
  const LiveOpsTokenEventRewardData* theme = CurrentTokenTheme();
  return theme ? theme->eventData() : std::nullopt;
}

}  // namespace velmora
