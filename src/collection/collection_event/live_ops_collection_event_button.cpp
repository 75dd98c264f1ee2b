/*
 * Puts the collection event on the home screen and supplies the event-specific steps of the shared
 * life cycle. Refreshing hands control to Advance, and the overrides tell it which record fields
 * to use and how to join, introduce and report a run. Init picks the ended or the current theme,
 * keeps a copy for later taps and checks, and animates the progress gained since home last showed
 * it. The stored end time then decides between the countdown and the finished state, and between
 * the two screens that a tap can open.
 */
#include "collection/collection_event/live_ops_collection_event_button.h"

#include "collection/collection_event/collection_event_rules.h"
#include "collection/collection_event/live_ops_collection_event_controller.h"
#include "config/const.h"
#include "core/localizes.h"
#include "core/user.h"
#include "home/main_panel.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {

void LiveOpsCollectionEventButton::RefreshEvent() {
  // The unlock level is read at each refresh because the remote schedule may move it.
  Advance(*this, InGameEventType::CollectionEvent, LEVEL_UNLOCK_LIVE_OPS_COLLECTION_EVENT);
}

void LiveOpsCollectionEventButton::OnEnable() { Init(); }

void LiveOpsCollectionEventButton::OnDisable() {
  ProgressHomeButton::OnDisable();
  // Without a theme the button has shown no progress, so there is nothing to mark or save.
  if (!m_LiveOpsCollectionEventRewardData) return;
  MarkCollectionProgressShown();
}

void LiveOpsCollectionEventButton::Init() {
  // An ended run goes before a current one, so its closing popup stays within reach even when
  // another occurrence has begun.
  const bool hasEnded = EventManager::instance->GetPreEvent(InGameEventType::CollectionEvent).has_value();
  const LiveOpsCollectionEventRewardData* theme = hasEnded ? EndedCollectionTheme() : CurrentCollectionTheme();
  if (!theme) {
    // Clearing the copy makes the tap, the notification check and the save in OnDisable do nothing
    // while no theme is shown.
    m_LiveOpsCollectionEventRewardData.reset();
    return node.SetActive(false);
  }
  m_LiveOpsCollectionEventRewardData = *theme;
  const auto event = theme->eventData();
  // An ended run gets the default time, which UpdateUI and the tap take as already past.
  m_EndedTime = hasEnded || !event ? DateTime() : event->EndedTime();
  m_Button->Icon().SetPicture(theme->eventSkin.titleSprite);
  SetTokenPicture(theme->eventSkin.itemConditionSprite);
  const UserData& user = *User::data;
  const int shown = user.live_ops_collection_last_open_home;
  const int now = user.live_ops_collection_event_progress;
  const auto gain = TrackOf(theme->liveOpsReward).Between(shown, now);
  // The last argument is the plain gain: with 12 shown and 30 counted it is 18.
  Setup(gain.start, gain.target, gain.laps, now - shown);
  // Marked only after both counts have gone into the animation. The next Init without new progress
  // then has a gain of 0 and saves nothing.
  if (shown != now) MarkCollectionProgressShown();
  UpdateUI();
}

void LiveOpsCollectionEventButton::UpdateUI() {
  if (kit::SecondsUntil(m_EndedTime) <= 0) return SetupFinishedState();
  // Each new countdown text also rechecks the notification, so it follows the count and the claims
  // without a call of its own.
  const auto show = [this](std::string text) {
    m_Button->SetText(std::move(text));
    CheckAvailableReward();
  };
  m_Countdown.Start(*this, m_EndedTime, Bind(show), {.onEnd = Bind(&LiveOpsCollectionEventButton::SetupFinishedState)});
}

void LiveOpsCollectionEventButton::SetupFinishedState() {
  m_Button->SetText(Localizes::Get(LocalizedKey::FINISH_TEXT));
  // Lit whatever the count is, because the tap now leads to the popup that closes the run.
  SetNotify(true);
}

void LiveOpsCollectionEventButton::CheckAvailableReward() {
  if (!m_LiveOpsCollectionEventRewardData) return;
  const auto& milestones = m_LiveOpsCollectionEventRewardData->liveOpsReward;
  // Only the next unclaimed milestone matters. With conditions 10 and 30 and the first one
  // claimed, a count of 25 leaves the notification off and 30 turns it on.
  const int next = User::data->last_index_collect_live_ops_collection_reward + 1;
  SetNotify(next >= 0 && next < int(milestones.size()) &&
            User::data->live_ops_collection_event_progress >= milestones[next].collectCondition);
}

void LiveOpsCollectionEventButton::LiveOpsCollectionEventTap() {
  if (!m_LiveOpsCollectionEventRewardData) return;
  if (kit::SecondsUntil(m_EndedTime) <= 0)
    return LiveOpsCollectionEventIntroController::OpenEnded(*m_LiveOpsCollectionEventRewardData);
  LiveOpsCollectionEventController::Open(*m_LiveOpsCollectionEventRewardData);
}

EventLifeCycle::RunFields LiveOpsCollectionEventButton::Fields() const {
  return {&UserData::last_joined_collection_event_endedtime, &UserData::live_ops_collection_event_first_appear,
          &UserData::inCollectionEventTime};
}

void LiveOpsCollectionEventButton::ReportFinish() { ReportCollectionRunFinish(); }

// The run is not passed on, as the refresh looks up the current occurrence itself. An active
// button is then set up again, so that it shows the reset counters.
void LiveOpsCollectionEventButton::JoinRun(const EventData& /*run*/) {
  RefreshDataLiveOpsCollectionEvent(*User::data);
  if (node.IsActive()) Init();
}

void LiveOpsCollectionEventButton::Introduce() {
  if (const LiveOpsCollectionEventRewardData* theme = CurrentCollectionTheme()) {
    LiveOpsCollectionEventIntroController::Open(theme->eventSkin,
                                                {.addCondition = MainPanel::Gate(), .waitUntilNoScreen = true});
  }
}

// Reads what JoinRun has written to the record, so it must come after it.
void LiveOpsCollectionEventButton::ReportStart() {
  const UserData& user = *User::data;
  VL_Analytics::LiveOpsStart(user.live_ops_collection_event_id, user.last_joined_collection_event_name,
                             user.last_joined_collection_event_total_milestones,
                             user.last_joined_collection_event_currency);
}

std::optional<EventData> LiveOpsCollectionEventButton::CurrentRun(InGameEventType /*kind*/) const {
  const LiveOpsCollectionEventRewardData* theme = CurrentCollectionTheme();
  const auto run = theme ? theme->eventData() : std::nullopt;
  // An occurrence that ends before the joined run is held back, while one with the same or a later
  // end passes. Without a theme there is no run for this button at all.
  if (!run || User::data->last_joined_collection_event_endedtime > run->EndedTime()) return std::nullopt;
  return run;
}

}  // namespace velmora
