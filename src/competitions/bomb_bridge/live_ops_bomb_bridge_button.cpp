/*
 * Drives the bomb bridge's button at home. The event life cycle calls back into ShowRun, which
 * reads the record and the event's time left, chooses the look and restarts a countdown; OnTick
 * then carries that look forward each second. The record says whether a duel runs, while the
 * static waitingTime, which the intro popup also reads, holds the pause before the next one. A
 * click leads into the duel's scene if one is running, otherwise to the intro.
 */
#include "competitions/bomb_bridge/live_ops_bomb_bridge_button.h"

#include "competitions/bomb_bridge/bomb_bridge_rules.h"
#include "competitions/bomb_bridge/live_ops_bomb_bridge_controller.h"
#include "competitions/bomb_bridge/live_ops_bomb_bridge_event_intro_controller.h"
#include "config/const.h"
#include "core/localizes.h"
#include "core/user.h"
#include "home/main_panel.h"
#include "schedule/event_manager.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr auto kBombBridge = InGameEventType::BombBridge;

bool InADuel() { return User::data->in_bomb_time; }

}  // namespace

void LiveOpsBombBridgeButton::Build(Node& root) {
  BuildProgressButton(root, "emoji:\xf0\x9f\x92\xa3", "icons/cup", &LiveOpsBombBridgeButton::OnClickBombBridge);
}

void LiveOpsBombBridgeButton::OnStart() {
  if (User::data->level_to_show < LEVEL_UNLOCK_BOMBBRIDGE) return node.SetActive(false);
  Setup(0, 0, 0, 1);
  // Shows what was won since home last showed the score: 35 now against 20 then gives "+15".
  m_ProgressText->SetText(Format("+{0}", User::data->bomb_score - User::data->last_bombScore_inHome));
  // Taken once, at the start: a run that ends while home is open does not make OnDestroy reset the
  // record. Below the unlock level the early return leaves it false.
  m_IsResetData = EventManager::instance->GetPreEvent(kBombBridge).has_value();
}

// The countdown may start here before ShowRun has supplied a time; OnTick ignores it until
// m_IsReady is set.
void LiveOpsBombBridgeButton::OnEnable() {
  CountDown();
  if (m_IsReady) Refresh();
}

void LiveOpsBombBridgeButton::OnDisable() { ProgressHomeButton::OnDisable(); }

void LiveOpsBombBridgeButton::CountDown() {
  m_Countdown.Start(*this, kit::SecondsFromNow(m_BombRemainTime), Bind([this](std::string) { OnTick(); }),
                    {.goesOnAfterEnd = true, .showsAtOnce = false});
}

// Drops the bookkeeping of an ended run that was left untouched. After a click it must stay, since
// the duel's scene or the popup still works from the record.
void LiveOpsBombBridgeButton::OnDestroy() {
  if (m_IsResetData && !m_IsClickBomb) ResetBombData();
}

void LiveOpsBombBridgeButton::ShowTime(int seconds) { m_Button->SetText(kit::Countdown::Text(seconds)); }

void LiveOpsBombBridgeButton::InBombEvent(bool inEvent, bool isNotify) {
  if (!inEvent) m_Button->SetText(Localizes::Get("PLAY"));
  SetNotify(isNotify && !User::data->bomb_hideNotify);
}

void LiveOpsBombBridgeButton::SetFinishState() {
  // Must come before InBombEvent, which reads bomb_hideNotify: otherwise a dot hidden earlier by
  // the popup would stay hidden on a finished duel.
  SetBombNotifyHidden(false);
  InBombEvent(true, true);
  m_Button->SetText(Localizes::Get(LocalizedKey::FINISH_TEXT));
}

void LiveOpsBombBridgeButton::RefreshEvent() { Advance(*this, kBombBridge, LEVEL_UNLOCK_BOMBBRIDGE); }

void LiveOpsBombBridgeButton::Close(HomeButton&) {
  node.SetActive(false);
  if (User::data->level_to_show >= LEVEL_UNLOCK_BOMBBRIDGE) ResetBombData();
}

EventLifeCycle::RunFields LiveOpsBombBridgeButton::Fields() const {
  return {&UserData::bomb_ended_event_time, &UserData::bomb_first_show};
}

void LiveOpsBombBridgeButton::SetupFinishedState() {
  SetFinishState();
  waitingTime = 0;
  ClearBombGreeting();
}

void LiveOpsBombBridgeButton::WithoutRun(HomeButton&) {
  ResetBombData();
  node.SetActive(false);
}

void LiveOpsBombBridgeButton::Introduce() {
  SetNotify(false);
  ScreenManager::Add<LiveOpsBombBridgeEventIntroController>(
      {.addCondition = MainPanel::Gate(), .waitUntilNoScreen = true});
}

// Starts from the "PLAY" look and overrides it as needed. The event's end takes precedence over a
// duel still running, and skips the greeting; otherwise a duel shows its time or its finish, and
// without one the button shows the wait or stays on "PLAY".
void LiveOpsBombBridgeButton::ShowRun(HomeButton&, const EventData&) {
  const UserData& record = *User::data;
  const EventManager& events = *EventManager::instance;
  InBombEvent(false, true);
  // The rival catches up first, so that CheckEndBomb below judges the duel with its gains up to
  // now. A duel already marked finished gains nothing more.
  if (InADuel() && !record.bomb_finished) UpdateBombOpScore();
  m_IsReady = true;
  m_BombRemainTime = events.GetRemainTime(kBombBridge);
  // Restarted after m_BombRemainTime is set, because the countdown takes its end from that field
  // and OnTick measures elapsed time against it.
  CountDown();
  if (m_BombRemainTime <= 0) {
    SetFinishState();
  } else {
    if (InADuel()) {
      m_RemainTime = (record.bome_endTime - Clock::Now()).WholeSeconds();
      InBombEvent(true, false);
      if (m_RemainTime < 0 || CheckEndBomb()) {
        m_Button->SetText(Localizes::Get(LocalizedKey::FINISH_TEXT));
        MarkBombDuelOver();
        SetNotify(!record.bomb_hideNotify);
      } else {
        ShowTime(m_RemainTime);
      }
    } else {
      waitingTime = BombCooldown();
      if (waitingTime <= 0) {
        SetNotify(!record.bomb_hideNotify);
      } else {
        InBombEvent(true, false);
        ShowTime(waitingTime);
      }
    }
    Greet(*this);
  }
}

void LiveOpsBombBridgeButton::OnTick() {
  const UserData& record = *User::data;
  if (!node.IsActiveSelf() || !m_IsReady) return;
  // Each of the three follows the clock, so time in the background counts.
  const int passed = std::max(0, m_BombRemainTime - m_Countdown.Seconds());
  // If 500 was stored and the countdown now says 470, 30 seconds have passed: the event keeps 470,
  // a duel at 100 goes to 70, and a wait of 20 stops at 0 instead of -10.
  if ((m_BombRemainTime -= passed) <= 0) return SetFinishState();
  // Needing time above 0 on entry makes the step to the finish happen once; later ticks skip this
  // block.
  if (InADuel() && m_RemainTime > 0 && !record.bomb_finished) {
    ShowTime(m_RemainTime -= passed);
    if (m_RemainTime <= 0) {
      SetFinishState();
      MarkBombDuelOver();
    }
  }
  if (waitingTime > 0) {
    ShowTime(waitingTime = std::max(0, waitingTime - passed));
    if (waitingTime <= 0) InBombEvent(false, true);
  }
}

void LiveOpsBombBridgeButton::OnClickBombBridge() {
  // Set before either branch, so that OnDestroy does not end the very duel the scene is about to
  // show.
  m_IsClickBomb = true;
  if (InADuel()) return ScreenManager::Load(LiveOpsBombBridgeController::NAME);
  SetNotify(false);
  ScreenManager::Add<LiveOpsBombBridgeEventIntroController>();
}

bool LiveOpsBombBridgeButton::CheckIfRunProgress() const {
  return InADuel() && User::data->last_bombScore_inHome != User::data->bomb_score;
}

void LiveOpsBombBridgeButton::GainProgress() {
  // The base class gains its progress first; the score is marked as shown only afterwards.
  ProgressHomeButton::GainProgress();
  MarkBombScoreShown();
}

}  // namespace velmora
