/*
 * Keeps the coffee missions' home button in step with the player's record. RefreshEvent lets the
 * shared life cycle advance the window, for which overrides such as JoinRun and Introduce supply
 * this event's own steps, and then redraws the countdown, stamp and dot. The stage index is
 * refreshed before the dot, and a tap opens the mission screen at that stage. Once the window has
 * ended or the grand chest is open, the button takes its finished state, which shows a dot too.
 */
#include "daily/missions/coffee_mission_button.h"

#include "config/const.h"
#include "core/localizes.h"
#include "core/user.h"
#include "daily/missions/coffee_mission_controller.h"
#include "daily/missions/coffee_mission_data.h"
#include "daily/missions/coffee_mission_manager.h"
#include "daily/missions/coffee_mission_notify.h"
#include "daily/missions/coffee_mission_rules.h"
#include "home/main_panel.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void CoffeeMissionButton::Build(Node& root) {
  BuildButton(root, MissionStamp(0), {}, &CoffeeMissionButton::OnMissionStageButtonTap);
}

void CoffeeMissionButton::RefreshEvent() {
  // Keys that the master list has lost would leave rows without a mission.
  if (CoffeeMissionManager::instance) CoffeeMissionManager::instance->DropUnknownMissions();
  // Read before Advance, which is given this field through Fields and may change it; afterwards a
  // first appearance could not be told from a later one.
  const bool wasShown = User::data->coffee_mission_first_appear;
  Advance(*this, InGameEventType::CoffeeMission, LEVEL_UNLOCK_COFFEE_MISSION);
  if (User::data->in_coffee_mission_time) {
    // The window may have been joined just now, after the button was first drawn; a new one keeps its dot.
    SetupTimeRemain();
    CheckAvailableQuest();
    // CheckAvailableQuest may clear the dot, so the dot of a new window is set after it.
    if (!wasShown) SetNotify(true);
  } else if (!EventManager::instance->GetPreEvent(InGameEventType::CoffeeMission)) {
    node.SetActive(false);
  }
}

void CoffeeMissionButton::Redraw() {
  if (node.IsActiveSelf()) CheckAvailableQuest();
}

void CoffeeMissionButton::OnEnable() {
  SetupTimeRemain();
  CheckAvailableQuest();
}

void CoffeeMissionButton::SetupTimeRemain() {
  const UserData& record = *User::data;
  const bool isLive = Clock::Now() <= record.last_coffee_mission_ended_event_time && record.in_coffee_mission_time;
  // The window's last moment still counts as live, but opening all the chests finishes it early.
  if (isLive && !IsOpenAllChest()) return CountDownTo(record.last_coffee_mission_ended_event_time);
  SetupFinishedState();
}

void CoffeeMissionButton::CheckAvailableQuest() {
  SetupIconButton();
  if (IsOpenAllChest()) return SetupFinishedState();
  const int stages = CoffeeMissionData::Get().StageCount();
  bool canClaim = false;
  for (int stage = 0; stage < stages && !canClaim; ++stage) canClaim = IsHasMissionNotClaim(stage);
  // A waiting grand chest also earns a dot: the return above has ruled out that it is open, so
  // here open stage chests mean that it is still to be claimed.
  SetNotify(canClaim || IsOpenAllStageChest());
}

void CoffeeMissionButton::SetupIconButton() {
  m_Index = CurrentMissionStage();
  m_Button->Icon().SetPicture(MissionStamp(m_Index));
}

// Also when the grand chest ends the missions before their time, with the countdown still running.
void CoffeeMissionButton::SetupFinishedState() {
  m_Countdown.Stop();
  m_Button->SetText(Localizes::Get(LocalizedKey::FINISH_TEXT));
  SetNotify(true);
}

int CoffeeMissionButton::StageToOpen() const {
  // With 3 stages an index of 3 is brought back to 2, the last; with no stages the result is 0.
  return std::min(m_Index, std::max(0, CoffeeMissionData::Get().StageCount() - 1));
}

void CoffeeMissionButton::OnMissionStageButtonTap() {
  ScreenManager::Add<CoffeeMissionController>(
      {}, [stage = StageToOpen()](CoffeeMissionController& screen) { screen.Setup(stage, false); });
}

EventLifeCycle::RunFields CoffeeMissionButton::Fields() const {
  return {&UserData::last_coffee_mission_ended_event_time, &UserData::coffee_mission_first_appear,
          &UserData::in_coffee_mission_time};
}

void CoffeeMissionButton::ReportFinish() { ReportCoffeeMissionFinish(); }

void CoffeeMissionButton::JoinRun(const EventData& /*run*/) {
  if (CoffeeMissionManager::instance) CoffeeMissionManager::instance->ClearMissionNotifyList();
  RefreshDataCoffeeMission();
}

void CoffeeMissionButton::Introduce() {
  ScreenManager::Add<CoffeeMissionController>({.addCondition = MainPanel::Gate(), .waitUntilNoScreen = true},
                                              [](CoffeeMissionController& screen) { screen.Setup(0, true); });
}

void CoffeeMissionButton::ReportStart() {
  VL_Analytics::LiveOpsStart(User::data->coffee_mission_id, "CoffeeMission",
                             int(User::data->coffee_mission_rewards.size()), kCoffeeMissionCurrency);
}

bool CoffeeMissionButton::HasRewardLeft() const { return !IsOpenAllChest(); }

bool CoffeeMissionButton::HasNotices() const {
  return CoffeeMissionManager::instance && CoffeeMissionManager::instance->CheckHasNotifyMission();
}

void CoffeeMissionButton::ShowNotices(Node& panel, float interval) {
  // To be called after HasNotices has said yes, for the manager's presence is tested there.
  CoffeeMissionManager::instance->NotifyMission(panel, interval);
}

}  // namespace velmora
