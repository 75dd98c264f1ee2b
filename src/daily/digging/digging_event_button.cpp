/*
 * Drives the digging event's home button from the player's record. RefreshEvent first lets the
 * shared life cycle advance the run, then shows the gain, the time and the dot, or hides the
 * button. The overrides at the end supply what that life cycle needs: the record fields of this
 * event, its reports, its intro popup and its tests. The dot also follows an event posted by the
 * digging screen.
 */
#include "daily/digging/digging_event_button.h"

#include "config/const.h"
#include "core/event_dispatcher.h"
#include "core/localizes.h"
#include "core/user.h"
#include "daily/digging/digging_event_controller.h"
#include "daily/digging/digging_rules.h"
#include "home/main_panel.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_intro_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void DiggingEventButton::Build(Node& root) {
  BuildProgressButton(root, "icons/pickaxe", "icons/pickaxe", &DiggingEventButton::OnDiggingEventButtonTap);
  // No bar: only the gain of pickaxes.
  for (const auto& ring : m_Button->Background().node.FindAllInChildren<Image>(Inactive::Include)) {
    // The rings are told apart from the other images by their node name, so a ring under another
    // name would stay visible.
    if (ring->node.Name() == "Ring") ring->node.SetActive(false);
  }
  EventDispatcher::instance->RegisterListener(this, EventID::DiggingNotiStatusChanged,
                                              Bind([this](const std::any&) { CheckNotify(); }));
}

void DiggingEventButton::OnDestroy() {
  // The dispatcher may already be gone when the game shuts down.
  if (EventDispatcher::instance) EventDispatcher::instance->RemoveListener(this, EventID::DiggingNotiStatusChanged);
}

void DiggingEventButton::RefreshEvent() {
  // Comes before the record is read, since advancing the run can change whether the event is on.
  Advance(*this, InGameEventType::DiggingEvent, LEVEL_UNLOCK_DIGGING_EVENT);
  const UserData& record = *User::data;
  if (record.in_digging_event_time) {
    // The three zeros leave the bar empty; only the last number counts. With 12 pickaxes now and 9
    // at the last visit, the gain is 3.
    Setup(0, 0, 0, record.PickaxeQuantity - record.PickaxeLastInHome);
    SetupTimeRemain();
    CheckNotify();
  } else if (!EventManager::instance->GetPreEvent(InGameEventType::DiggingEvent)) {
    node.SetActive(false);
  }
}

void DiggingEventButton::OnEnable() {
  const UserData& record = *User::data;
  Setup(0, 0, 0, record.PickaxeQuantity - record.PickaxeLastInHome);
  SetupTimeRemain();
  CheckNotify();
}

void DiggingEventButton::SetupTimeRemain() {
  const UserData& record = *User::data;
  // The end time itself still counts as live. A live run counts down only while a reward is left
  // to claim; otherwise the button shows the finished state early.
  const bool isLive = Clock::Now() <= record.last_digging_event_ended_event_time && record.in_digging_event_time;
  if (isLive && !IsAllRewardDiggingClaimed()) return CountDownTo(record.last_digging_event_ended_event_time);
  SetupFinishedState();
}

void DiggingEventButton::SetupFinishedState() {
  // Stopped before the text is set, so that a later tick can't write the remaining time over it.
  m_Countdown.Stop();
  m_Button->SetText(Localizes::Get(LocalizedKey::FINISH_TEXT));
  SetNotify(true);
}

void DiggingEventButton::CheckNotify() {
  const UserData& record = *User::data;
  // Having enough pickaxes lights the dot only while the record still allows it, whereas a chest
  // to claim lights it regardless.
  SetNotify((record.CanNotiByEnoughPickaxe && IsEnoughPickaxe()) || IsAnyRewardDiggingCanClaim());
}

bool DiggingEventButton::CheckIfRunProgress() const {
  const UserData& record = *User::data;
  return record.in_digging_event_time && record.PickaxeLastInHome < record.PickaxeQuantity;
}

void DiggingEventButton::GainProgress() {
  // The pickaxes are marked as shown only after the base class has played the gain.
  ProgressHomeButton::GainProgress();
  MarkPickaxesShown();
}

void DiggingEventButton::OnDiggingEventButtonTap() {
  ScreenManager::Add<DiggingEventController>({.showAnimation = "", .hideAnimation = "", .destroyTopScreen = true});
  // The screen may still change the dot after this: when it starts and counts the pickaxes as
  // seen, it posts DiggingNotiStatusChanged, which runs CheckNotify again.
  CheckNotify();
}

EventLifeCycle::RunFields DiggingEventButton::Fields() const {
  // Pointers to members, so that the shared life cycle can work on this event's fields without
  // knowing their names.
  return {&UserData::last_digging_event_ended_event_time, &UserData::digging_event_first_appear,
          &UserData::in_digging_event_time};
}

void DiggingEventButton::ReportFinish() {
  if (Clock::Now() >= User::data->last_digging_event_ended_event_time) PushDiggingEventFinishedAnalytic();
}

void DiggingEventButton::JoinRun(const EventData& /*run*/) { RefreshDiggingEventData(); }

bool DiggingEventButton::WaitsForNewWindow() const {
  return Clock::Now() > User::data->last_digging_event_ended_event_time;
}

void DiggingEventButton::Introduce() {
  ScreenManager::Add<PopupIntroController>(
      {.addCondition = MainPanel::Gate(), .waitUntilNoScreen = true}, Bind([this](PopupIntroController& popup) {
        popup.Init(IntroType::DiggingEvent, User::data->digging_event_remain_time,
                   {.onClick = Bind(&DiggingEventButton::OnDiggingEventButtonTap)});
      }));
}

void DiggingEventButton::ReportStart() {
  // Comes first, so that the report below sends the participation count as the record holds it
  // after joining.
  StartDiggingParticipation();
  const UserData& record = *User::data;
  VL_Analytics::LiveOpsStart(record.digging_participation_count, DIGGING_EVENT_NAME,
                             int(record.DiggingRewardStatus.size()), DIGGING_EVENT_CURRENCY);
}

bool DiggingEventButton::HasRewardLeft() const { return !IsAllRewardDiggingClaimed(); }

}  // namespace velmora
